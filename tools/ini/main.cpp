// main.cpp -- loomkit-ini: checks, converts and shows INI files with loomkit64.dll's engine.
#include "commands.h"

#include "common/console.h"

int wmain(int argc, wchar_t** argv)
{
    tools::InitConsole();
    return ini_tool::RunIniTool(std::vector<std::wstring>(argv + 1, argv + argc));
}
