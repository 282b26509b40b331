// app_dll_test.cpp -- a regular DLL's start-up: InitInstance runs at load, and a failing one
// makes the load fail.
#include <windows.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(RegularDll, InitInstanceDecidesWhetherTheLoadSucceeds)
{
    _putenv("LOOMKIT_TEST_APP_INIT=fail");
    EXPECT_EQ(nullptr, LoadLibraryW(L"test_app.dll"));

    _putenv("LOOMKIT_TEST_APP_INIT=ok");
    HMODULE module = LoadLibraryW(L"test_app.dll");
    ASSERT_NE(nullptr, module);
    using Probe = HINSTANCE (*)();
    auto probe = reinterpret_cast<Probe>(GetProcAddress(module, "_Z21TestAppResourceHandlev"));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(module), probe()) << "the DLL's own module state is current inside it";
    FreeLibrary(module);
}

} // namespace
