// Console output: the bytes of each operation, captured from a pipe.
#include <gtest/gtest.h>

#include "console/print.h"
#include "support/capture.h"

namespace {

TEST(Console, ColorBytes) {
    struct Case {
        int32_t fg, bg;
        const char* out;
    } cases[] = {
        {15, 1, "\033[1;37;44m"}, {7, 0, "\033[0;37;40m"}, {10, 0, "\033[1;32;40m"},
        {11, 0, "\033[1;36;40m"}, {0, 7, "\033[0;30;47m"}, {8, 0, "\033[1;30;40m"},
        {7, 9, "\033[0;37;44m"},  {-1, 0, "\033[1;37;40m"}, {12, 4, "\033[1;31;41m"},
        {6, -2, "\033[0;33;43m"}, {16, 8, "\033[0;30;40m"},
    };
    Capture cap;
    for (const Case& c : cases) {
        COLOR(c.fg, c.bg);
        EXPECT_EQ(cap.take(), c.out) << "COLOR(" << c.fg << ", " << c.bg << ")";
    }
}

TEST(Console, LocateBytes) {
    struct Case {
        int32_t row, col;
        const char* out;
    } cases[] = {
        {3, 0, "\033[3;0H"},    {12, 40, "\033[12;40H"}, {99, 200, "\033[43;80H"},
        {43, 80, "\033[43;80H"}, {44, 81, "\033[43;80H"}, {9, 10, "\033[9;10H"},
        {1, 1, "\033[1;1H"},    {10, 9, "\033[10;9H"},
        // Negative positions have no place on screen: they go out as 0.
        {-5, 7, "\033[0;7H"},   {4, -1, "\033[4;0H"},    {-2147483647 - 1, -3, "\033[0;0H"},
    };
    Capture cap;
    LOCATE(12, 40);  // leftovers of a longer sequence must not leak out
    cap.take();
    for (const Case& c : cases) {
        LOCATE(c.row, c.col);
        EXPECT_EQ(cap.take(), c.out) << "LOCATE(" << c.row << ", " << c.col << ")";
    }
}

TEST(Console, ClsTitleAndPrint) {
    Capture cap;
    CLS();
    EXPECT_EQ(cap.take(), "\033[1;1H\033[2J");
    apptitle({"Hi", 2});
    EXPECT_EQ(cap.take(), "\033[1;1H\033[2J\033[1;37;44mHi\033[0;37;40m\r\n");
    PRINT("T1", COMMA, "x");
    EXPECT_EQ(cap.take(), "T1\tx\r\n");
    PRINTON("a", "b");
    EXPECT_EQ(cap.take(), "ab");
    PRINT();
    EXPECT_EQ(cap.take(), "\r\n");
    printtext("a\0b", 3);
    EXPECT_EQ(cap.take(), std::string("a\0b", 3));
    printtext("zzz", 0);
    EXPECT_EQ(cap.take(), "");
}

// C strings print up to their NUL; literals still print whole.
TEST(Console, PrintCStrings) {
    Capture cap;
    char word[] = "arg\0hidden";
    char* mutable_text = word;
    const char* fixed = "const";
    const char* none = nullptr;
    PRINT(mutable_text, COMMA, fixed, none, "a\0b");
    EXPECT_EQ(cap.take(), std::string("arg\tconsta\0b\r\n", 14));
}

}  // namespace
