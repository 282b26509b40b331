// dialog_template.h -- finding a dialog template among the current module's resources.
#pragma once

#include "framework/app.h"
#include "framework/reslang.h"

namespace fw::detail {

// The template named (a name or a MAKEINTRESOURCE identifier), or null.
inline const DLGTEMPLATE* LoadDialogTemplate(const wchar_t* name)
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = name ? AfxFindResourceInLanguage(module, name, RT_DIALOG) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

} // namespace fw::detail
