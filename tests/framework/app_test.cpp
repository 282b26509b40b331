// app_test.cpp -- module states: the current state follows AFX_MANAGE_STATE scopes.
#include <framework/app.h>

#include <gtest/gtest.h>

namespace {

TEST(ModuleState, ScopeMakesAStateCurrentAndRestoresThePrevious)
{
    HINSTANCE host = GetModuleHandleW(nullptr);
    EXPECT_EQ(host, AfxGetResourceHandle());
    // The handles are made-up, distinct values that are only compared, so a mix-up between states
    // or between their two handles shows.
    AFX_MODULE_STATE outer = {reinterpret_cast<HINSTANCE>(0x1000), reinterpret_cast<HINSTANCE>(0x2000), nullptr};
    AFX_MODULE_STATE inner = {reinterpret_cast<HINSTANCE>(0x3000), reinterpret_cast<HINSTANCE>(0x4000), nullptr};
    {
        // The state stays current until the enclosing block ends, so the braces decide what each
        // check sees. Leaving the inner block must bring back outer, not the host.
        AFX_MANAGE_STATE(&outer);
        EXPECT_EQ(outer.m_hCurrentResourceHandle, AfxGetResourceHandle());
        {
            AFX_MANAGE_STATE(&inner);
            EXPECT_EQ(inner.m_hCurrentInstanceHandle, AfxGetInstanceHandle());
        }
        EXPECT_EQ(outer.m_hCurrentInstanceHandle, AfxGetInstanceHandle());
    }
    EXPECT_EQ(host, AfxGetResourceHandle());
}

} // namespace
