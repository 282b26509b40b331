// handle_map.h -- the maps from a system handle to the framework object holding it.
//
// A permanent entry is an object that was attached to its handle (and owns or wraps it for its
// lifetime); a temporary entry is made on demand for a handle no object holds, and kept until the
// process ends, so that a pointer handed out stays valid. Temporary objects only hold the handle.
#pragma once

#include <unordered_map>

namespace fw::detail {

template <class Handle, class Object>
class HandleMap {
public:
    static HandleMap& Instance()
    {
        static HandleMap map;
        return map;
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
        Object*& temporary = m_temporary[handle];
        if (!temporary)
            temporary = wrap(handle);
        return temporary;
    }

    void Add(Handle handle, Object* object) { m_permanent[handle] = object; }

    // Only the object the handle maps to may take the entry away.
    void Remove(Handle handle, const Object* object)
    {
        auto found = m_permanent.find(handle);
        if (found != m_permanent.end() && found->second == object)
            m_permanent.erase(found);
    }

private:
    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, Object*> m_temporary;
};

} // namespace fw::detail
