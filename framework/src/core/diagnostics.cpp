// diagnostics.cpp -- why a load from resources failed, told to the debugger: the framework
// answers such failures with FALSE alone, and a host then has no window and no message.
#include "diagnostics.h"
#include "framework/cstring.h"

namespace fw::detail {

void ReportResourceFailure(const wchar_t* operation, const wchar_t* resourceName, const wchar_t* reason)
{
    CString name;
    if (IS_INTRESOURCE(resourceName))
        name.Format(L"%u", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(resourceName)));
    else
        name = CString(L"\"") + resourceName + L"\"";
    const CString message = CString(L"loomfw: ") + operation + L" of resource " + name + L": " + reason + L"\n";
    ::OutputDebugStringW(message);
}

} // namespace fw::detail
