// main.cpp -- loomkit-strings: checks the suite's string tables as loomkit64.dll reads them.
#include "commands.h"

#include "common/console.h"

int wmain(int argc, wchar_t** argv)
{
    tools::InitConsole();
    return strings_tool::RunStringsTool(std::vector<std::wstring>(argv + 1, argv + argc));
}
