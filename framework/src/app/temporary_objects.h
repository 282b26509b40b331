// temporary_objects.h -- how long the temporary objects of FromHandle live.
//
// A temporary object (what CWnd, CMenu or CImageList::FromHandle answers for a handle no object
// holds) is valid until the current message returns. The ones made while a framework window
// procedure runs are deleted when the outermost one on the thread returns; the ones made outside
// any message live until the thread's next idle time (CWinThread::OnIdle(0)), which deletes every
// temporary of the thread; the thread's end deletes what is left.
#pragma once

#include <cstddef>

namespace fw::detail {

// A per-thread map holding temporary objects. Each links itself into its thread's list when made.
class TemporaryHolder {
public:
    TemporaryHolder(const TemporaryHolder&) = delete;
    TemporaryHolder& operator=(const TemporaryHolder&) = delete;

    // messageOnly: just the ones made while a window procedure ran.
    virtual void DeleteTemporaries(bool messageOnly) noexcept = 0;
    virtual size_t TemporaryCount() const noexcept = 0;
    // The thread is ending: delete the temporaries, and the holder itself if nothing else needs it.
    virtual void ThreadEnded() noexcept = 0;

    static void DeleteAll(bool messageOnly) noexcept;
    static size_t CountAll() noexcept;
    static void EndThread() noexcept;

protected:
    TemporaryHolder() noexcept;
    virtual ~TemporaryHolder();

private:
    TemporaryHolder* m_next = nullptr;
};

// Whether a framework window procedure is running on this thread.
bool InsideMessage() noexcept;

// Lives on a framework window procedure's stack; the outermost one deletes, as it returns, the
// temporaries made meanwhile.
class MessageScope {
public:
    MessageScope() noexcept;
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
};

// Idle time: every temporary of the thread goes, unless a window procedure is still running
// (a loop nested in a message), whose caller may hold some.
void DeleteIdleTemporaries() noexcept;

} // namespace fw::detail
