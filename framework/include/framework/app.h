// app.h -- the application object and the module state of the framework.
// Classes in this file: CObject, CCmdTarget, CWinThread, CWinApp, AFX_MODULE_STATE,
// AFX_MAINTAIN_STATE2.
//
// Each module built on the framework has a module state naming its instance and resource
// handles and its application object. One state is current per thread; a regular DLL makes its
// own current (AFX_MANAGE_STATE) while it looks up its own resources.
#pragma once

#include "framework/fwdefs.h"

class FW_API CObject {
public:
    virtual ~CObject();
};

class FW_API CCmdTarget : public CObject {};

class FW_API CWinThread : public CCmdTarget {
public:
    virtual BOOL InitInstance();
    virtual int ExitInstance();
};

class FW_API CWinApp : public CWinThread {
public:
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;   // TRUE
    int ExitInstance() override;    // 0

    const wchar_t* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;
};

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    CWinApp* m_pCurrentWinApp;
};

// The state current on this thread; the host executable's until a module makes its own current.
FW_API AFX_MODULE_STATE* AfxGetModuleState();
FW_API HINSTANCE AfxGetInstanceHandle();
FW_API HINSTANCE AfxGetResourceHandle();
FW_API CWinApp* AfxGetApp();

// The state of the module this is linked into; provided by the DLL module part of the framework.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Makes a module state current for the lifetime of the object and restores the previous one.
class FW_API AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) noexcept;
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevState;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 afxManagedState_(state)

namespace fw::detail {
// The application object constructed last and not yet claimed by a module's start-up. Static
// construction of a DLL runs before its DllMain, which claims the object for its module state.
FW_API CWinApp* TakeConstructedApp() noexcept;
} // namespace fw::detail
