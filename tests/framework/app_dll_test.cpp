// app_dll_test.cpp -- a regular DLL's start-up: InitInstance runs at load, and a failing one
// makes the load fail; the DLL hears of threads ending, as its thread-local objects need.
#include <windows.h>

#include <cstdlib>
#include <thread>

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

TEST(RegularDll, AThreadLocalObjectIsDestroyedWhenItsThreadEnds)
{
    _putenv("LOOMKIT_TEST_APP_INIT=ok");
    HMODULE module = LoadLibraryW(L"test_app.dll");
    ASSERT_NE(nullptr, module);
    auto touch = reinterpret_cast<void (*)()>(GetProcAddress(module, "_Z16TouchThreadLocalv"));
    auto destructions = reinterpret_cast<long (*)()>(GetProcAddress(module, "_Z23ThreadLocalDestructionsv"));
    ASSERT_TRUE(touch && destructions);
    for (int thread = 0; thread < 3; ++thread)
        std::thread(touch).join();
    EXPECT_EQ(3, destructions());
    FreeLibrary(module);
}

} // namespace
