// collections_test.cpp -- CArray and CStringArray growth, insertion and removal.
#include <framework/collections.h>

#include <gtest/gtest.h>

namespace {

TEST(CArray, GrowsAtTheIndexAndFillsGapsWithEmptyElements)
{
    CStringArray table;
    table.SetAtGrow(3, L"three");
    ASSERT_EQ(4, table.GetSize());
    EXPECT_TRUE(table[0].IsEmpty());
    EXPECT_STREQ(L"three", table[3]);
    table.SetAtGrow(1, L"one");
    EXPECT_EQ(4, table.GetSize());
    EXPECT_STREQ(L"one", table.GetAt(1));
}

TEST(CArray, InsertsRemovesAndCopies)
{
    CArray<int, int> numbers;
    for (int i = 0; i < 100; ++i)
        numbers.Add(i);
    numbers.InsertAt(0, -1, 2);
    numbers.RemoveAt(10, 5);
    ASSERT_EQ(97, numbers.GetSize());
    EXPECT_EQ(-1, numbers[0]);
    EXPECT_EQ(-1, numbers[1]);
    EXPECT_EQ(7, numbers[9]);
    EXPECT_EQ(13, numbers[10]);
    EXPECT_EQ(99, numbers[numbers.GetUpperBound()]);

    CArray<int, int> copy(numbers);
    copy.Append(copy);
    EXPECT_EQ(194, copy.GetSize());
    EXPECT_EQ(-1, copy[97]);
    copy.SetSize(3);
    EXPECT_EQ(3, copy.GetSize());
    copy.RemoveAll();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(CArray, AddOfOwnElementSurvivesGrowth)
{
    CStringArray names;
    names.Add(L"first");
    for (int i = 0; i < 20; ++i)
        names.Add(names[0]);
    EXPECT_STREQ(L"first", names[20]);
}

} // namespace
