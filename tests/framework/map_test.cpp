// map_test.cpp -- CMap: insertion, replacement, lookup, removal and walking, across node blocks.
#include <framework/cstring.h>
#include <framework/map.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// Exercises CMap with int and HMENU keys, checking counts and values after each stage. Each test
// builds its own map, so nothing carries over from one to the next. Entries go in through SetAt or
// operator[], both of which replace the value of a key already present. Lookup writes its output
// argument on a hit alone, which lets the tests use a preset value to recognise a miss.
TEST(CMap, AddsReplacesFindsAndRemoves)
{
    CMap<int, int, CString, const CString&> captions;
    EXPECT_FALSE(captions.RemoveKey(1)); // nothing made yet
    captions.SetAt(7, L"Open");
    captions.SetAt(-3, L"Close");
    captions[7] = L"Open...";
    ASSERT_EQ(2, captions.GetCount());
    CString found;
    ASSERT_TRUE(captions.Lookup(7, found));
    EXPECT_STREQ(L"Open...", found);
    EXPECT_FALSE(captions.Lookup(8, found));
    EXPECT_STREQ(L"Open...", found) << "a miss leaves the value alone";
    EXPECT_TRUE(captions.RemoveKey(-3));
    EXPECT_FALSE(captions.RemoveKey(-3));
    EXPECT_EQ(1, captions.GetCount());
    EXPECT_TRUE(captions[100].IsEmpty()) << "operator[] adds a default value";
    EXPECT_EQ(2, captions.GetCount());
}

TEST(CMap, HoldsManyHandleKeysOverManyBlocks)
{
    CMap<HMENU, HMENU, int, int> map(3);
    // With 1000 entries in 31 buckets, a bucket averages over 32 entries, so finding and removing
    // must work along long chains.
    map.InitHashTable(31);
    EXPECT_EQ(31u, map.GetHashTableSize());
    for (int i = 0; i < 1000; ++i)
        map[reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x10000 + 16 * i))] = i;
    ASSERT_EQ(1000, map.GetCount());
    for (int i = 0; i < 1000; i += 2)
        EXPECT_TRUE(map.RemoveKey(reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x10000 + 16 * i))));
    for (int i = 0; i < 1000; ++i) {
        int value = -1;
        const bool kept = i % 2 == 1;
        EXPECT_EQ(kept, map.Lookup(reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x10000 + 16 * i)), value) != 0);
        // For i = 4 the key was removed and value stays -1; for i = 5 it becomes 5.
        EXPECT_EQ(kept ? i : -1, value);
    }
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(POSITION(), map.GetStartPosition());
}

TEST(CMap, WalksEveryEntryOnceAndAllowsRemovingTheOneJustReturned)
{
    CMap<int, int, int, int> map;
    for (int i = 0; i < 50; ++i)
        map[i * 37] = i;
    std::set<int> seen;
    POSITION position = map.GetStartPosition();
    while (position) {
        int key = 0, value = 0;
        // The call moves position on before returning, so removing the returned key does not break
        // the walk.
        map.GetNextAssoc(position, key, value);
        EXPECT_EQ(key, value * 37);
        EXPECT_TRUE(seen.insert(key).second) << key;
        if (value % 3 == 0)
            map.RemoveKey(key);
    }
    EXPECT_EQ(50u, seen.size());
    // The values 0, 3, ... 48 are removed, 17 in all, leaving 33 of 50.
    EXPECT_EQ(33, map.GetCount());
}

} // namespace
