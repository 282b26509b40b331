// app_dll.cpp -- a regular DLL built on the framework, for the start-up tests. Its application
// object's InitInstance answers what the LOOMKIT_TEST_APP_INIT environment variable says.
#include <framework/app.h>

#include <cstdlib>
#include <cstring>

namespace {

class TestApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        const char* answer = std::getenv("LOOMKIT_TEST_APP_INIT");
        return answer && std::strcmp(answer, "fail") == 0 ? FALSE : TRUE;
    }
};

TestApp theTestApp;

} // namespace

// The instance handle the module state was given, as seen from inside the DLL.
__declspec(dllexport) HINSTANCE TestAppResourceHandle()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetApp() == &theTestApp ? AfxGetResourceHandle() : nullptr;
}

namespace {

// Counts the ends of the threads that touched it: each runs the destructor of its own copy.
long g_threadEnds = 0;
struct ThreadEndCounter {
    bool touched = false;
    ~ThreadEndCounter()
    {
        if (touched)
            ::InterlockedIncrement(&g_threadEnds);
    }
};
thread_local ThreadEndCounter t_counter;

} // namespace

__declspec(dllexport) void TouchThreadLocal() { t_counter.touched = true; }
__declspec(dllexport) long ThreadLocalDestructions() { return g_threadEnds; }
