// The framework's strings: printf formats, searches, slices, ASCII-only case and edits of UTF-8 text.
#include "host/sdk/framework/CStringArray.h"

#include <gtest/gtest.h>

// Checks string formatting, searching, slicing and editing, and the order of entries in a string
// array, by comparing results with fixed values. Positions and lengths count bytes, so each
// Chinese character in these UTF-8 texts takes three. Indexes beyond the end are tried on purpose
// and must give an empty or shortened result, or an append.
TEST(FrameworkString, FormatsAsTheCLibraryDoes)
{
    struct Case {
        CString formatted;
        char const* expected;
    };
    auto format = [](auto... args) {
        CString s;
        s.Format(args...);
        return s;
    };
    for (Case c : { Case { format("%d", 1000), "1000" }, Case { format("%g", 12.5), "12.5" }, Case { format("%g", 7.0), "7" },
             Case { format("%0.3f", 0.0), "0.000" }, Case { format("A%d-B%d", 3, 3), "A3-B3" },
             Case { format("确定要删除%s坐标系?", "A1-B1"), "确定要删除A1-B1坐标系?" } })
        EXPECT_EQ(c.formatted, c.expected);
    CString appended("x=");
    appended.AppendFormat("%d", -15536);
    EXPECT_EQ(appended, "x=-15536");
}

TEST(FrameworkString, SearchesSlicesAndCaseWorkOnBytesAndAsciiLetters)
{
    CString const name("图框\\图签栏\\A3.dwg");
    // 6 bytes, a backslash, 9 bytes, a backslash and 6 bytes make 23; the backslashes are
    // therefore at 6 and 16.
    EXPECT_EQ(name.GetLength(), 23);
    EXPECT_EQ(name.Find('\\'), 6);
    EXPECT_EQ(name.ReverseFind('\\'), 16);
    EXPECT_EQ(name.Find(".dwg"), 19);
    EXPECT_EQ(name.Find("none"), -1);
    EXPECT_EQ(name.Right(6), "A3.dwg");
    EXPECT_EQ(name.Left(6), "图框");
    EXPECT_EQ(name.Mid(17, 2), "A3");
    EXPECT_EQ(name.Mid(30), "");
    EXPECT_EQ(name.Left(100), name);
    EXPECT_EQ(CString("x-y").CompareNoCase("X-Y"), 0);
    EXPECT_LT(CString("A0").Compare("A1"), 0);
    EXPECT_EQ(CString("a1-b1图").MakeUpper(), "A1-B1图");
    EXPECT_EQ(CString("  12.5 \t").Trim(), "12.5");

    CString edited("A-B-C");
    // Counts the replaced places; the inserted dashes are not searched again.
    EXPECT_EQ(edited.Replace("-", "--"), 2);
    EXPECT_EQ(edited, "A--B--C");
    EXPECT_EQ(edited.Delete(1, 2), 5);
    // A position past the end appends, so the length grows from 5 to 6.
    EXPECT_EQ(edited.Insert(100, "!"), 6);
    EXPECT_EQ(edited, "AB--C!");
    EXPECT_EQ(edited.GetAt(99), '\0');
}

TEST(FrameworkStringArray, KeepsOrderThroughInsertionsAndRemovals)
{
    CStringArray names;
    EXPECT_EQ(names.Add("A0-B0"), 0);
    EXPECT_EQ(names.Add("A2-B2"), 1);
    names.InsertAt(1, "A1-B1");
    // Index 9 is past the end of three entries, so the name becomes the fourth with no empty
    // entries between.
    names.InsertAt(9, "A3-B3");
    names.RemoveAt(0);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "A1-B1");
    EXPECT_EQ(names.GetAt(2), "A3-B3");
    CStringArray copy;
    copy.Copy(names);
    copy[0] = "changed";
    EXPECT_EQ(names[0], "A1-B1");
    // Returns the index of the first added entry; three plus three entries make 5 the last index.
    EXPECT_EQ(copy.Append(names), 3);
    EXPECT_EQ(copy.GetUpperBound(), 5);
}
