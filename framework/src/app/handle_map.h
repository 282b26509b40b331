// handle_map.h -- the maps from a system handle to the framework object holding it, one set per
// thread (a window's messages, and so its objects, belong to the thread that made it).
//
// A permanent entry is an object that was attached to its handle (and owns or wraps it for its
// lifetime). A temporary entry is made on demand for a handle no object holds; it only holds the
// handle, and the map deletes it (temporary_objects.h says when) after taking the handle out, so
// deleting it never destroys what the handle names.
#pragma once

#include "temporary_objects.h"

#include <memory>
#include <unordered_map>

namespace fw::detail {

template <class Handle, class Object, Handle Object::*HandleMember>
class HandleMap final : public TemporaryHolder {
public:
    // Made on the thread's first use. The thread's end deletes its temporaries, and the map once
    // no object is attached on it any more (an object destroyed later still finds its entry).
    static HandleMap& Current()
    {
        if (!t_current)
            t_current = new HandleMap;
        return *t_current;
    }

    Object* Permanent(Handle handle) const
    {
        auto found = m_permanent.find(handle);
        return found == m_permanent.end() ? nullptr : found->second;
    }

    // The permanent object, or the handle's temporary one, made by `wrap` the first time.
    template <class Wrap>
    Object* FromHandle(Handle handle, Wrap wrap)
    {
        if (!handle)
            return nullptr;
        if (Object* permanent = Permanent(handle))
            return permanent;
        Temporary& temporary = m_temporary[handle];
        if (!temporary.object) {
            temporary.object.reset(wrap(handle));
            temporary.messageOnly = InsideMessage();
        }
        return temporary.object.get();
    }

    void Add(Handle handle, Object* object) { m_permanent[handle] = object; }

    // Only the object the handle maps to may take the entry away.
    void Remove(Handle handle, const Object* object)
    {
        auto found = m_permanent.find(handle);
        if (found != m_permanent.end() && found->second == object)
            m_permanent.erase(found);
    }

    void DeleteTemporaries(bool messageOnly) noexcept override
    {
        for (auto entry = m_temporary.begin(); entry != m_temporary.end();) {
            if (messageOnly && !entry->second.messageOnly) {
                ++entry;
                continue;
            }
            entry = m_temporary.erase(entry);
        }
    }

    size_t TemporaryCount() const noexcept override { return m_temporary.size(); }

    void ThreadEnded() noexcept override
    {
        DeleteTemporaries(false);
        if (m_permanent.empty()) {
            t_current = nullptr;
            delete this;
        }
    }

private:
    HandleMap() = default;
    ~HandleMap() override = default;

    // Takes the handle out before deleting, so that an owner's destructor finds nothing to free.
    struct Release {
        void operator()(Object* object) const noexcept
        {
            object->*HandleMember = nullptr;
            delete object;
        }
    };
    struct Temporary {
        std::unique_ptr<Object, Release> object;
        bool messageOnly = false; // made while a window procedure ran: gone when the outermost returns
    };

    static inline thread_local HandleMap* t_current = nullptr; // trivially destroyed
    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, Temporary> m_temporary;
};

} // namespace fw::detail
