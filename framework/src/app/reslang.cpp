// reslang.cpp -- the resource language: stored per process, found for a resource, and told to
// the frames of the calling thread when it changes.
#include "framework/reslang.h"

#include "resource_lookup.h"

namespace {

LANGID g_language = 0; // the user-interface thread's choice, read on the same thread

// The languages a lookup tries before the system's pick: the exact one, then its primary one.
int CandidateLanguages(LANGID language, LANGID (&candidates)[2])
{
    if (language == 0)
        return 0;
    candidates[0] = language;
    const LANGID primary = MAKELANGID(PRIMARYLANGID(language), SUBLANG_NEUTRAL);
    if (primary == language)
        return 1;
    candidates[1] = primary;
    return 2;
}

BOOL CALLBACK TellFrame(HWND hwnd, LPARAM)
{
    ::SendMessageW(hwnd, WM_RESOURCELANGUAGE, 0, 0);
    return TRUE;
}

} // namespace

void AfxSetResourceLanguage(LANGID language)
{
    g_language = language;
    ::EnumThreadWindows(::GetCurrentThreadId(), &TellFrame, 0);
}

LANGID AfxGetResourceLanguage() { return g_language; }

namespace fw::detail {

HRSRC FindResourceInLanguageOnly(HINSTANCE module, const wchar_t* name, const wchar_t* type)
{
    LANGID candidates[2];
    // Without a choice, the user's language: the system's pick would take whatever language a
    // block exists in, a French-only override of a framework text among them.
    const LANGID language = g_language ? g_language : ::GetUserDefaultUILanguage();
    const int count = module ? CandidateLanguages(language, candidates) : 0;
    for (int i = 0; i < count; ++i)
        if (HRSRC found = ::FindResourceExW(module, type, name, candidates[i]))
            return found;
    return nullptr;
}

HMENU LoadMenuInLanguage(HINSTANCE module, const wchar_t* name)
{
    HRSRC found = AfxFindResourceInLanguage(module, name, RT_MENU);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* menu = loaded ? ::LockResource(loaded) : nullptr;
    return menu ? ::LoadMenuIndirectW(menu) : nullptr;
}

} // namespace fw::detail

HRSRC AfxFindResourceInLanguage(HINSTANCE module, const wchar_t* name, const wchar_t* type)
{
    if (HRSRC found = fw::detail::FindResourceInLanguageOnly(module, name, type))
        return found;
    return module ? ::FindResourceW(module, name, type) : nullptr;
}
