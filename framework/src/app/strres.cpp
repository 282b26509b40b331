// strres.cpp -- string resources: the current module's, then the framework DLL's own, each in
// the resource language first (reslang.h), then in the system's pick.
#include "framework/app.h"
#include "framework/cstring.h"
#include "resource_lookup.h"

#include <initializer_list>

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

// String resources come in blocks of 16, block n + 1 holding identifiers 16n to 16n + 15, each
// a WORD length and that many characters (not null-terminated).
constexpr UINT kStringsPerBlock = 16;

// The identifier's characters in the module's block in the resource language; 0 when absent.
int FindStringInLanguage(HINSTANCE module, UINT id, const wchar_t** text) noexcept
{
    const wchar_t* blockName = MAKEINTRESOURCEW(id / kStringsPerBlock + 1);
    HRSRC block = fw::detail::FindResourceInLanguageOnly(module, blockName, RT_STRING);
    HGLOBAL loaded = block ? ::LoadResource(module, block) : nullptr;
    const auto* words = static_cast<const WORD*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!words)
        return 0;
    const size_t size = ::SizeofResource(module, block) / sizeof(WORD);
    size_t at = 0;
    for (UINT i = 0; i < id % kStringsPerBlock; ++i) {
        if (at >= size)
            return 0;
        at += 1 + words[at];
    }
    if (at >= size || at + 1 + words[at] > size)
        return 0; // a damaged block
    *text = reinterpret_cast<const wchar_t*>(words + at + 1);
    return words[at];
}

// The same in the language the system picks.
int FindString(HINSTANCE module, UINT id, const wchar_t** text) noexcept
{
    return module ? ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(text), 0) : 0;
}

} // namespace

BOOL CString::LoadString(UINT id)
{
    // The host's text in the chosen language, the framework's in it, then either in any.
    const HINSTANCE host = AfxGetResourceHandle(), framework = FrameworkModule();
    const HINSTANCE modules[] = {host, host != framework ? framework : nullptr};
    const wchar_t* text = nullptr;
    int length = 0;
    for (auto find : {&FindStringInLanguage, &FindString})
        for (HINSTANCE module : modules)
            if (length <= 0 && module)
                length = find(module, id, &text);
    if (length <= 0) {
        Empty();
        return FALSE;
    }
    Assign(text, length);
    return TRUE;
}
