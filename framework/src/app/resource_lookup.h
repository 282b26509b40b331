// resource_lookup.h -- resources of a module in the resource language (reslang.h), for the
// framework's own loaders.
#pragma once

#include "framework/fwdefs.h"

namespace fw::detail {
// In the resource language only (exactly, then its primary language); null when the module
// has none there.
HRSRC FindResourceInLanguageOnly(HINSTANCE module, const wchar_t* name, const wchar_t* type);
// A menu resource of the module in the resource language, else in the system's pick; null
// when there is none.
HMENU LoadMenuInLanguage(HINSTANCE module, const wchar_t* name);
} // namespace fw::detail
