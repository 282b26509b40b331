// collections_test.cpp -- CArray and CStringArray growth, insertion and removal; CPtrList.
#include <framework/collections.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CArray, GrowsAtTheIndexAndFillsGapsWithEmptyElements)
{
    CStringArray table;
    // Index 3 in an empty array makes the size 4, with 0 to 2 left empty. The later write at 1 is
    // within that size and only replaces.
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
    // Two copies of -1 go in front, so each number moves up by 2 and index 9 holds 7. Removing
    // indexes 10 to 14 takes out 8 to 12, which puts 13 at index 10 and leaves 100 + 2 - 5 = 97
    // elements.
    numbers.InsertAt(0, -1, 2);
    numbers.RemoveAt(10, 5);
    ASSERT_EQ(97, numbers.GetSize());
    EXPECT_EQ(-1, numbers[0]);
    EXPECT_EQ(-1, numbers[1]);
    EXPECT_EQ(7, numbers[9]);
    EXPECT_EQ(13, numbers[10]);
    EXPECT_EQ(99, numbers[numbers.GetUpperBound()]);

    CArray<int, int> copy(numbers);
    // The source is the array being grown. Index 97 is where its second half starts, again with
    // -1.
    copy.Append(copy);
    EXPECT_EQ(194, copy.GetSize());
    EXPECT_EQ(-1, copy[97]);
    copy.SetSize(3);
    EXPECT_EQ(3, copy.GetSize());
    copy.RemoveAll();
    EXPECT_TRUE(copy.IsEmpty());
}

// Add receives a reference into the array's own storage, so growing must not destroy the old
// element before it has been copied.
TEST(CArray, AddOfOwnElementSurvivesGrowth)
{
    CStringArray names;
    names.Add(L"first");
    for (int i = 0; i < 20; ++i)
        names.Add(names[0]);
    EXPECT_STREQ(L"first", names[20]);
}

// The elements from head to tail, walked as the frame's list of bars is.
std::vector<void*> Walk(const CPtrList& list)
{
    std::vector<void*> elements;
    // GetNext returns the element at pos and moves pos on; it becomes null after the tail, which
    // ends the loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        elements.push_back(list.GetNext(pos));
    return elements;
}

TEST(CPtrList, AddsInsertsFindsAndRemovesInOrder)
{
    int a = 0, b = 0, c = 0, d = 0;
    CPtrList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    list.AddTail(&b);
    list.AddHead(&a);
    // The list goes from a, b to a, b, d and then to a, b, c, d.
    POSITION atB = list.Find(&b);
    list.InsertAfter(atB, &d);
    list.InsertBefore(list.Find(&d), &c);
    EXPECT_EQ((std::vector<void*>{&a, &b, &c, &d}), Walk(list));
    EXPECT_EQ(4, list.GetCount());
    EXPECT_EQ(&a, list.GetHead());
    EXPECT_EQ(&d, list.GetTail());
    EXPECT_EQ(&c, list.GetAt(list.FindIndex(2)));
    EXPECT_EQ(nullptr, list.FindIndex(4));
    // The second argument is where to start, and that position itself is not searched.
    EXPECT_EQ(nullptr, list.Find(&a, list.Find(&a))); // only one a

    POSITION back = list.GetTailPosition();
    // GetPrev returns the element at the position and then steps back, so back is at c afterwards.
    EXPECT_EQ(&d, list.GetPrev(back));
    EXPECT_EQ(&c, list.GetAt(back));

    list.RemoveAt(list.Find(&b));
    EXPECT_EQ(&a, list.RemoveHead());
    EXPECT_EQ(&d, list.RemoveTail());
    EXPECT_EQ((std::vector<void*>{&c}), Walk(list));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetTailPosition());
}

} // namespace
