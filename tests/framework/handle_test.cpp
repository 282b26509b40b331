// handle_test.cpp -- the owners of kernel handles, directory searches and mapped views: closed
// when they go or are given another, handed over by Release and by moving, never closing an
// empty or invalid value.
#include <framework/handle.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Follows raw handles and addresses past the lives of their owners, asking Windows whether each is
// still open or mapped. The tests create an object, give it to a KernelHandle, FindHandle or
// MappedView, and keep the plain value to check after the owner has closed it, released it or gone
// out of scope. Failed creations go through the same owners and must leave them empty.
bool IsOpen(HANDLE handle)
{
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

// VirtualQuery also succeeds for an address with nothing mapped there, so its result alone is not
// enough: the state must be MEM_COMMIT.
bool IsMapped(const void* view)
{
    MEMORY_BASIC_INFORMATION region = {};
    return ::VirtualQuery(view, &region, sizeof region) && region.State == MEM_COMMIT;
}

HANDLE NewEvent() { return ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }

TEST(KernelHandle, ClosesWhatItHoldsWhenItGoesOrIsGivenAnother)
{
    HANDLE first = NewEvent();
    HANDLE second = NewEvent();
    {
        fw::KernelHandle held(first);
        EXPECT_TRUE(held);
        held.Reset(second);
        EXPECT_FALSE(IsOpen(first)) << "replaced";
        EXPECT_EQ(second, held.Get());
    }
    EXPECT_FALSE(IsOpen(second)) << "gone with its owner";

    HANDLE kept = NewEvent();
    {
        fw::KernelHandle held(kept);
        // Release empties the owner without closing, so the event outlives this block and can be
        // given to another owner below.
        EXPECT_EQ(kept, held.Release());
        EXPECT_FALSE(held);
    }
    EXPECT_TRUE(IsOpen(kept)) << "released, not closed";
    fw::KernelHandle moved(kept);
    fw::KernelHandle target(std::move(moved));
    // The source must be empty after the move; otherwise both owners would close the same handle.
    EXPECT_FALSE(moved);
    EXPECT_TRUE(target.Close());
    EXPECT_FALSE(IsOpen(kept));
}

TEST(KernelHandle, FailedCreationsHoldNothingToClose)
{
    // Windows calls report failure in two ways, CreateEventW with null and CreateFileW with
    // INVALID_HANDLE_VALUE, so the owner has to treat both as empty.
    const HANDLE failures[] = {nullptr, INVALID_HANDLE_VALUE,
                               ::CreateFileW(L"Z:\\no\\such\\folder\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                             nullptr)};
    for (HANDLE failure : failures) {
        fw::KernelHandle held(failure);
        EXPECT_FALSE(held);
        EXPECT_TRUE(held.Close()) << "nothing to close is no failure";
    }
}

TEST(FindHandleAndMappedView, CloseTheirSearchAndView)
{
    WIN32_FIND_DATAW entry;
    wchar_t folder[MAX_PATH];
    ::GetModuleFileNameW(nullptr, folder, MAX_PATH);
    {
        fw::FindHandle search(::FindFirstFileW(folder, &entry));
        ASSERT_TRUE(search);
        HANDLE value = search.Get();
        EXPECT_TRUE(search.Close());
        EXPECT_FALSE(::FindNextFileW(value, &entry)) << "the search is closed";
    }
    EXPECT_FALSE(fw::FindHandle(::FindFirstFileW(L"Z:\\no\\such\\folder\\*", &entry)));

    // INVALID_HANDLE_VALUE is no error here: it asks for a mapping backed by the paging file
    // instead of by a file on disk.
    fw::KernelHandle mapping(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr));
    ASSERT_TRUE(mapping);
    void* address = nullptr;
    {
        fw::MappedView view(::MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, 4096));
        ASSERT_TRUE(view);
        // The address is copied out because the view is gone by the time it is checked after the
        // block.
        address = view.Get();
        static_cast<char*>(address)[0] = 1;
        EXPECT_TRUE(IsMapped(address));
    }
    EXPECT_FALSE(IsMapped(address)) << "unmapped with its owner";
}

} // namespace
