// strres.cpp -- string resources: the current module's, then the framework DLL's own.
#include "framework/app.h"
#include "framework/cstring.h"

namespace {

HINSTANCE FrameworkModule() noexcept
{
    static HINSTANCE module = [] {
        HMODULE self = nullptr;
        ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<const wchar_t*>(&FrameworkModule), &self);
        return self;
    }();
    return module;
}

// The resource's characters in place (string resources are not null-terminated); 0 when absent.
int FindString(HINSTANCE module, UINT id, const wchar_t** text) noexcept
{
    return module ? ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(text), 0) : 0;
}

} // namespace

BOOL CString::LoadString(UINT id)
{
    const wchar_t* text = nullptr;
    int length = FindString(AfxGetResourceHandle(), id, &text);
    if (length <= 0 && AfxGetResourceHandle() != FrameworkModule())
        length = FindString(FrameworkModule(), id, &text);
    if (length <= 0) {
        Empty();
        return FALSE;
    }
    Assign(text, length);
    return TRUE;
}
