// temporary_objects.cpp -- the thread's list of temporary holders, the window procedure depth and
// the moments temporaries are deleted.
#include "temporary_objects.h"

namespace fw::detail {

namespace {

thread_local TemporaryHolder* t_holders = nullptr; // trivially destroyed: usable to the very end
thread_local int t_messageDepth = 0;

// Its destructor runs when the thread ends.
struct ThreadEndWatch {
    ~ThreadEndWatch() { TemporaryHolder::EndThread(); }
    void Arm() noexcept {}
};
thread_local ThreadEndWatch t_threadEnd;

} // namespace

TemporaryHolder::TemporaryHolder() noexcept : m_next(t_holders)
{
    t_holders = this;
    t_threadEnd.Arm();
}

TemporaryHolder::~TemporaryHolder()
{
    for (TemporaryHolder** link = &t_holders; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

void TemporaryHolder::DeleteAll(bool messageOnly) noexcept
{
    for (TemporaryHolder* holder = t_holders; holder; holder = holder->m_next)
        holder->DeleteTemporaries(messageOnly);
}

size_t TemporaryHolder::CountAll() noexcept
{
    size_t count = 0;
    for (TemporaryHolder* holder = t_holders; holder; holder = holder->m_next)
        count += holder->TemporaryCount();
    return count;
}

void TemporaryHolder::EndThread() noexcept
{
    for (TemporaryHolder* holder = t_holders; holder;) {
        TemporaryHolder* next = holder->m_next; // the holder may delete itself
        holder->ThreadEnded();
        holder = next;
    }
}

bool InsideMessage() noexcept { return t_messageDepth > 0; }

MessageScope::MessageScope() noexcept { ++t_messageDepth; }

MessageScope::~MessageScope()
{
    if (--t_messageDepth == 0)
        TemporaryHolder::DeleteAll(true);
}

void DeleteIdleTemporaries() noexcept
{
    if (!InsideMessage())
        TemporaryHolder::DeleteAll(false);
}

} // namespace fw::detail
