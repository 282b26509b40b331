// desktop_keeper.cpp -- keeps Wine's desktop process alive for a whole test run.
// The first GUI program on a desktop starts it; owning it here keeps it out of the tests' pipes.
#include <windows.h>

int main()
{
    GetDesktopWindow();
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    Sleep(INFINITE);
}
