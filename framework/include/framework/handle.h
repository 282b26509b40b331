// handle.h -- owners of kernel handles, directory searches and mapped views.
// Classes in this file: fw::UniqueHandle and its forms fw::KernelHandle, fw::FindHandle,
// fw::MappedView.
//
// Each holds one handle and closes it when it goes, or when it is given another; Release hands
// the handle over without closing it. Close reports what the system's close answered, for code
// that must know a file reached the disk. Moving passes the handle on; copies are refused.
#pragma once

#include "framework/fwdefs.h"

namespace fw {

template <class Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : m_handle(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return Traits::IsValid(m_handle); }

    Handle Release() noexcept
    {
        Handle handle = m_handle;
        m_handle = Traits::Empty();
        return handle;
    }
    void Reset(Handle handle = Traits::Empty()) noexcept
    {
        Close();
        m_handle = handle;
    }
    // TRUE when there was nothing to close, else the close's answer.
    BOOL Close() noexcept
    {
        Handle handle = Release();
        return Traits::IsValid(handle) ? Traits::Close(handle) : TRUE;
    }

private:
    Handle m_handle = Traits::Empty();
};

namespace detail {
inline bool IsValidKernelHandle(HANDLE handle) noexcept { return handle && handle != INVALID_HANDLE_VALUE; }

// Files come back as INVALID_HANDLE_VALUE on failure, most other kernel objects as null:
// neither is closed. An empty holder answers null (no root folder, to the NT calls).
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() noexcept { return nullptr; }
    static bool IsValid(Handle handle) noexcept { return IsValidKernelHandle(handle); }
    static BOOL Close(Handle handle) noexcept { return ::CloseHandle(handle); }
};
struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() noexcept { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Handle handle) noexcept { return IsValidKernelHandle(handle); }
    static BOOL Close(Handle handle) noexcept { return ::FindClose(handle); }
};
struct MappedViewTraits {
    using Handle = void*;
    static Handle Empty() noexcept { return nullptr; }
    static bool IsValid(Handle view) noexcept { return view != nullptr; }
    static BOOL Close(Handle view) noexcept { return ::UnmapViewOfFile(view); }
};
} // namespace detail

using KernelHandle = UniqueHandle<detail::KernelHandleTraits>; // CloseHandle
using FindHandle = UniqueHandle<detail::FindHandleTraits>;     // FindClose
using MappedView = UniqueHandle<detail::MappedViewTraits>;     // UnmapViewOfFile

} // namespace fw
