// desktop_keeper.cpp -- keeps Wine's desktop process alive for a whole test run.
// The first GUI program on a desktop starts it; owning it here keeps it out of the tests' pipes.
// With a path argument, it creates that file once the desktop exists, so the run can wait for it.
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    GetDesktopWindow();
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    if (argc > 1)
        CloseHandle(CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    Sleep(INFINITE);
}
