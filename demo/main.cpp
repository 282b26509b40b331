// main.cpp -- the demo host: loads loomkit64.dll and walks through each subsystem.
#include "demo.h"

int wmain()
{
    demo::Print(L"loomkit demo host\n");
    demo::RunLanguage();
    return 0;
}
