// value_ops_test.cpp -- adding, finding, reading, walking, replacing and removing values in the
// current section, the value cursors, and the blocks the tree keeps.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ini_test::StderrCapture;

// Each test starts with a tree whose current section is an empty [General]. Many tests end by
// checking that the capture is empty, so a call that succeeds but prints something fails them too.
class Values : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, file.Create());
        ASSERT_EQ(1, file.SectionAdd("General"));
    }
    // The result of ValueAdd is passed on unchecked, so tests can also use this for names that
    // must be refused. The local array may go away on return because the tree keeps its own copy
    // of the elements.
    int Add(const char* name, int first = 1)
    {
        int data[1] = {first};
        CINIValue value(name, 1, 1, 1, data);
        return file.ValueAdd(&value);
    }
    // The walk moves the section's value cursor and leaves it on the last value, so a test that
    // depends on the cursor should not call this in between. An empty section gives an empty
    // string, along with the message of ValueGetFirst.
    std::string Order()
    {
        std::string names;
        CINIValue value;
        if (!file.ValueGetFirst(&value))
            return names;
        do
            names += value.caName;
        while (file.ValueGetNext(&value));
        return names;
    }
    CINIFile file;
    StderrCapture capture;
};

TEST_F(Values, AddCopiesTheElementsAndNormalisesTheCount)
{
    int numbers[5] = {1, 2, 3, 4, 5};
    // The negative count is stored as its magnitude, 5. Changing the source array after the
    // addition then shows whether the tree shares it.
    CINIValue value("Five", 1, -5, 2, numbers);
    ASSERT_EQ(1, file.ValueAdd(&value));
    numbers[0] = 99;
    CINIValue got;
    // The lookup ignores letter case, while the name handed back keeps the spelling it was added
    // with.
    ASSERT_EQ(1, file.ValueGet("five", &got));
    EXPECT_STREQ("Five", got.caName);
    EXPECT_EQ(1, got.iType);
    EXPECT_EQ(2, got.iFormat);
    EXPECT_EQ(5, got.iCount);
    EXPECT_NE(static_cast<void*>(numbers), got.pData);
    EXPECT_EQ(1, static_cast<int*>(got.pData)[0]) << "the tree holds its own copy";
    EXPECT_EQ(5, static_cast<int*>(got.pData)[4]);

    // A count of 0 is stored as 1. The object still points at the numbers array, whose first
    // element is 99 by now, so that is the element the new value must hold.
    value.iCount = 0;
    std::strcpy(value.caName, "One");
    ASSERT_EQ(1, file.ValueAdd(&value));
    ASSERT_EQ(1, file.ValueGet("One", &got));
    EXPECT_EQ(1, got.iCount);
    EXPECT_EQ(99, static_cast<int*>(got.pData)[0]);
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Values, StringBlocksAreTwiceTheCountPlusAZero)
{
    // The array has no closing zero. A count of 3 makes the tree copy 6 bytes and add the zero
    // itself, so 7 bytes can be compared below.
    char text[6] = {'a', 'b', 'c', 'x', 'y', 'z'};   // the second half is copied too
    CINIValue value("Text", 5, 3, 5, text);
    ASSERT_EQ(1, file.ValueAdd(&value));
    CINIValue got;
    ASSERT_EQ(1, file.ValueGet("Text", &got));
    EXPECT_EQ(0, std::memcmp("abcxyz\0", got.pData, 7));
}

TEST_F(Values, ElementLimit)
{
    // The vector holds one element more than the limit, so that it covers the count given in the
    // refused call as well.
    std::vector<int> many(100001, 3);
    CINIValue value("Big", 1, 100000, 1, many.data());
    EXPECT_EQ(1, file.ValueAdd(&value));
    // The limit applies to the magnitude: -100001 is reported as 100001 and refused, while exactly
    // 100000 was accepted above.
    value.Build("Bigger", 1, -100001, 1, many.data());
    EXPECT_EQ(0, file.ValueAdd(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueAdd() > The number of elements <100001> exceeds maximum allowed limit of <100000>",
              capture.Take());
}

TEST_F(Values, DuplicatesAndParameterFaults)
{
    ASSERT_EQ(1, Add("Key"));
    EXPECT_EQ(0, Add("KEY"));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueAdd() > The value <KEY> already exists in section <General> in this INI file! "
              L"Cannot add two values with the same name to one section!",
              capture.Take());
    EXPECT_EQ(0, file.ValueAdd(nullptr));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueAdd() > Invalid param(s) passed to function!", capture.Take());
    CINIValue got;
    EXPECT_EQ(0, file.ValueGet("Key", nullptr));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGet() > Invalid CINIValue object passed to function!", capture.Take());
    // The two lookups treat a name of 16384 characters differently: ValueGet reports it, whereas
    // ValueExists answers 0 in silence. An empty name does get a message from ValueExists.
    std::string tooLong(16384, 'k');
    EXPECT_EQ(0, file.ValueGet(tooLong.c_str(), &got));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGet() > Invald value name passed to function!", capture.Take());
    EXPECT_EQ(0, file.ValueExists(tooLong.c_str()));
    EXPECT_EQ(L"", capture.Take());
    EXPECT_EQ(0, file.ValueExists(""));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueExists() > Invalid param(s) passed to function!", capture.Take());
    EXPECT_EQ(0, file.ValueGet("Missing", &got));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGet() > Value <Missing> does not exist in section <General>!", capture.Take());
    EXPECT_EQ(0, file.ValueRemove("Missing"));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueRemove() > Value <Missing> in section <General> does not exist in this INI file!",
              capture.Take());
    EXPECT_EQ(0, file.ValueGetPrev(nullptr));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGetPrev() > Invalid para(s) passed to function!", capture.Take());
}

TEST_F(Values, WalkingWithTheValueCursor)
{
    for (const char* name : {"a", "b", "c"})
        ASSERT_EQ(1, Add(name));
    CINIValue value;
    std::string seen;
    ASSERT_EQ(1, file.ValueGetFirst(&value));
    seen += value.caName;
    ASSERT_EQ(1, file.ValueGetNext(&value));
    seen += value.caName;
    ASSERT_EQ(1, file.ValueGetNext(&value));
    seen += value.caName;
    EXPECT_EQ("abc", seen);
    // Failing at the end leaves the cursor on c, which is why the step back that follows gives b.
    EXPECT_EQ(0, file.ValueGetNext(&value));
    ASSERT_EQ(1, file.ValueGetPrev(&value));
    EXPECT_STREQ("b", value.caName);
    ASSERT_EQ(1, file.ValueGetLast(&value));
    EXPECT_STREQ("c", value.caName);
    // The cursor is on c from ValueGetLast. If finding a had moved it there, the step back would
    // fail instead of giving b.
    ASSERT_EQ(1, file.ValueGet("a", &value));
    ASSERT_EQ(1, file.ValueGetPrev(&value)) << "ValueGet does not move the cursor";
    EXPECT_STREQ("b", value.caName);

    // Each section keeps its own cursor.
    file.SectionAdd("Other");
    Add("x");
    // Adding [Other] made it current, so x went there. Back in [General] the cursor is still on b,
    // and the next value is c.
    file.SectionGoto("General");
    ASSERT_EQ(1, file.ValueGetNext(&value));
    EXPECT_STREQ("c", value.caName);
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Values, OneValueWalksNowhereAndEmptySectionsSaySo)
{
    CINIValue value;
    EXPECT_EQ(0, file.ValueGetFirst(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGetFirst() > No values exist in section <General> in this INI file!", capture.Take());
    EXPECT_EQ(0, file.ValueGetLast(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGetLast() > No values exist in section <General>!", capture.Take());
    EXPECT_EQ(0, file.ValueGetPrev(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGetPrev() > No values exist in section <General>!", capture.Take());
    Add("only");
    // With a single value both steps answer 0 without a message. The messages above are for a
    // section that has no values at all.
    EXPECT_EQ(0, file.ValueGetNext(&value));
    EXPECT_EQ(0, file.ValueGetPrev(&value));
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Values, RemovingMovesTheCursorToTheSuccessor)
{
    for (const char* name : {"a", "b", "c"})
        Add(name);
    CINIValue value;
    file.ValueGetFirst(&value);
    file.ValueGetNext(&value);              // b is current
    // Removing the current b hands the cursor to its successor c. The step back to a proves it,
    // since from a there would be nothing before.
    EXPECT_EQ(1, file.ValueRemove("B"));
    EXPECT_EQ(1, file.ValueGetPrev(&value));
    EXPECT_STREQ("a", value.caName) << "c became current";
    EXPECT_EQ(1, file.ValueRemove("c"));    // not current: a stays
    EXPECT_EQ(1, file.SectionGetCount());
    EXPECT_EQ(1, file.ValueRemove("a"));
    EXPECT_EQ(0, file.SectionGetCount());
    EXPECT_EQ(0, file.ValueExists("a"));
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Values, ReplaceAppendsTheNewValue)
{
    for (const char* name : {"a", "b", "c"})
        Add(name);
    int data = 42;
    CINIValue value("b", 1, 1, 1, &data);
    // Replacing is a removal followed by an addition, so the new value goes to the end and "abc"
    // becomes "acb".
    EXPECT_EQ(1, file.ValueReplace("b", &value));
    EXPECT_EQ("acb", Order());
    value.Build("y", 1, 1, 1, &data);
    EXPECT_EQ(1, file.ValueReplace("x", &value)) << "a missing name simply adds";
    EXPECT_EQ("acby", Order());
    value.Build("a", 1, 1, 1, &data);
    // The removal of c comes first, and only then does the addition fail because a already exists.
    // A caller that gets 0 here has therefore lost the old value.
    EXPECT_EQ(0, file.ValueReplace("c", &value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueAdd() > The value <a> already exists in section <General> in this INI file! "
              L"Cannot add two values with the same name to one section!"
              L"\nFailure : CINIFile::ValueReplace() > CINIFile::ValueAdd() failed!",
              capture.Take());
    EXPECT_EQ("aby", Order()) << "the removal is not undone";
}

TEST_F(Values, NoCurrentSection)
{
    // After the last section is removed there is no current one. The calls below report this with
    // their own messages, except ValueExists, which just answers 0.
    file.SectionRemove("General");
    file.SectionAdd("Z");
    file.SectionRemove("Z");
    CINIValue value;
    int data = 1;
    value.Build("v", 1, 1, 1, &data);
    EXPECT_EQ(0, file.ValueAdd(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueAdd() > No section exist in this INI file!", capture.Take());
    EXPECT_EQ(0, file.ValueGet("v", &value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGet() > No sections exist this INI file!", capture.Take());
    EXPECT_EQ(0, file.ValueReplace("v", &value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueReplace() > No sections exist in this INI file!", capture.Take());
    EXPECT_EQ(0, file.ValueRemove("v"));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueRemove() > Cannot remove value from section as no sections exist!", capture.Take());
    EXPECT_EQ(0, file.ValueExists("v"));
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Values, ManyValuesStayFoundThroughRemovals)
{
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(1, Add(("K" + std::to_string(i)).c_str(), i));
    // This removes 0, 3, 6 and so on up to 4998, which is 1667 values and leaves 5000 - 1667 =
    // 3333. The names are given in lower case, so the removal has to match them without regard to
    // case.
    for (int i = 0; i < 5000; i += 3)
        ASSERT_EQ(1, file.ValueRemove(("k" + std::to_string(i)).c_str()));
    CINIValue value;
    for (int i = 0; i < 5000; ++i) {
        std::string name = "K" + std::to_string(i);
        ASSERT_EQ(i % 3 != 0 ? 1 : 0, file.ValueExists(name.c_str())) << name;
    }
    // 4999 leaves a remainder of 1 when divided by 3, so the last value added survives and must
    // still carry its own number.
    ASSERT_EQ(1, file.ValueGet("k4999", &value));
    EXPECT_EQ(4999, *static_cast<int*>(value.pData));
    EXPECT_EQ(3333, file.SectionGetCount());
}

} // namespace
