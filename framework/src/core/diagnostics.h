// diagnostics.h -- why a load from resources failed, told to the debugger.
#pragma once

#include "framework/fwdefs.h"

namespace fw::detail {
// Sends "loomfw: <operation> of resource <name>: <reason>" and a line break through
// OutputDebugStringW; the name is a number or a string, as MAKEINTRESOURCE gives it.
void ReportResourceFailure(const wchar_t* operation, const wchar_t* resourceName, const wchar_t* reason);
} // namespace fw::detail
