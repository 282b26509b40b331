// fwdefs.h -- export macro and common includes of the framework DLL.
#pragma once

// The framework is a Unicode build: its classes have members named like Win32's A/W pairs
// (SetWindowText, DrawText, ...), which are the W forms only where UNICODE is defined.
#ifndef UNICODE
#error "loomfw's headers need UNICODE and _UNICODE defined (the loomkit::framework target sets them)"
#endif

#include <windows.h>
#include <cstddef>

#ifdef FW_BUILD
#define FW_API __declspec(dllexport)
#else
#define FW_API __declspec(dllimport)
#endif

namespace fw {
// The one heap of the framework: every block a framework object owns is taken and given back
// here, so an object made in one module may be destroyed in another. Allocation failure
// terminates through std::bad_alloc, as the framework's own memory exception would.
FW_API void* Alloc(size_t bytes);
FW_API void* Realloc(void* block, size_t bytes);
FW_API void Free(void* block) noexcept;
} // namespace fw
