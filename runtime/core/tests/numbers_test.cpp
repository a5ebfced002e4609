// Numbers and their text: STR$ of every kind, HEX$, truncation, the
// three-way comparison and the logical operators.
#include <gtest/gtest.h>

#include <string>

#include "console/print.h"
#include "core/app.h"
#include "core/numbers.h"
#include "support/capture.h"

namespace {

std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

uint16_t controlword() {
    uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

TEST(Numbers, StrOfIntegers) {
    struct Case {
        int32_t value, kind;
        const char* text;
    } cases[] = {
        {0, KIND_INT, "0"},
        {7, KIND_INT, "7"},
        {-5, KIND_INT, "-5"},
        {10, KIND_INT, "10"},
        {1000000000, KIND_INT, "1000000000"},
        {1000000007, KIND_INT, "1000000007"},
        {2147483647, KIND_INT, "2147483647"},
        {(int32_t)0x80000000, KIND_INT, "-2147483648"},
        {-1, KIND_INT, "-1"},
        {0, KIND_UINT, "0"},
        {-1, KIND_UINT, "4294967295"},
        {(int32_t)0x80000000, KIND_UINT, "2147483648"},
        {123, 7, ""},
    };
    for (const Case& c : cases) {
        Text t = hSTR$(c.value, c.kind);
        EXPECT_EQ(str(t), c.text) << c.value << " kind " << c.kind;
        EXPECT_EQ(t.ptr, curtemp->loc);
        EXPECT_EQ(curtemp->len, t.len);
        EXPECT_EQ(curtemp->pos, t.len);
        EXPECT_EQ(t.ptr[t.len], 0);
        // The routines beneath give the length they wrote.
        char s[12];
        if (c.kind == KIND_INT) EXPECT_EQ(fmtint(c.value, s), t.len);
        if (c.kind == KIND_UINT) EXPECT_EQ(fmtuint((uint32_t)c.value, s), t.len);
    }
}

TEST(Numbers, StrOfFloats) {
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-5.0, "-5"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {10.0 / 3, "3.333333333333333"},
        {12345.678, "12345.678"},
        {123456789.0, "123456789"},
        {2147483648.0, "2147483648"},
        {-0.001234, "-0.001234"},
        {1.5e-7, "0.00000015"},
        {1e15, "1000000000000000"},
        {1234567890123450.0, "1234567890123450"},
        {1e16, "1.000000000000000E+0016"},
        {1e20, "1.000000000000000E+0020"},
        {-2.5e17, "-2.500000000000000E+0017"},
        {1.5e300, "1.500000000000000E+0300"},
        {1e-16, "0"},
        {-1e-16, "-0"},
        {1.0 - 0x1p-53, "1"},
        {0.99999999999999, "0.99999999999999"},
        {42.0, "42"},
        {-42.0, "-42"},
        {10.0, "10"},
        {100.0, "100"},
        {1e-15, "0.000000000000001"},
        {9.5, "9.5"},
        {99.99, "99.98999999999999"},  // 16 significant digits of the double
        {1e300L * 1e300L, "1.000000000000000E+0600"},
        {__builtin_nanl(""), "ERROR"},
        {__builtin_infl(), "ERROR"},
        {-__builtin_infl(), "ERROR"},
    };
    for (const Case& c : cases) {
        // Rows are doubles, as programs keep them, except the one beyond
        // double range.
        long double v = c.value;
        if (__builtin_fabsl(v) < 1e308L || v != v) v = (double)v;
        Text t = hSTR$(v);
        EXPECT_EQ(str(t), c.text) << (double)c.value;
        EXPECT_EQ(curtemp->len, t.len);
        EXPECT_EQ(t.ptr[t.len], 0);
        EXPECT_EQ(controlword(), 0x037F) << (double)c.value;
    }
}

TEST(Numbers, StrOfFloatResetsTheUnit) {
    // A control word left behind (here the obsolete infinity-control bit,
    // which changes no result) does not survive STR$.
    uint16_t other = 0x137F;
    __asm__ volatile("fldcw %0" : : "m"(other));
    ASSERT_EQ(controlword(), 0x137F);
    EXPECT_EQ(str(STR$(2.5)), "2.5");
    EXPECT_EQ(controlword(), 0x037F);
    uint16_t status;
    __asm__ volatile("fnstsw %0" : "=m"(status));
    EXPECT_EQ(status & 0x3800, 0) << "x87 stack not empty";
}

TEST(Numbers, FmtfloatFormCodes) {
    char buf[64];
    EXPECT_EQ(fmtfloat(buf, 0.25L), 0);
    EXPECT_STREQ(buf, "0.250000000000000");
    EXPECT_EQ(fmtfloat(buf, -1e16L), 16);
    EXPECT_STREQ(buf, "-1.000000000000000E+0016");
    EXPECT_EQ(fmtfloat(buf, __builtin_infl()), 0);
    EXPECT_STREQ(buf, "ERROR");
}

TEST(Numbers, StrResultsAreTemporaries) {
    Text a = STR$(int32_t{11});
    Text b = STR$(int32_t{22});
    EXPECT_NE(a.ptr, b.ptr);
    EXPECT_EQ(str(a), "11");
    EXPECT_EQ(str(b), "22");
}

TEST(Numbers, Hex) {
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "00000000"},
        {0x100007F, "0100007F"},
        {-1, "FFFFFFFF"},
        {0x1234ABCD, "1234ABCD"},
        {10, "0000000A"},
    };
    for (const Case& c : cases) {
        Text t = HEX$(c.value);
        EXPECT_EQ(str(t), c.text);
        EXPECT_EQ(t.ptr, hexbuf);
        EXPECT_EQ(hexbuf[8], 0);
    }
    Text first = HEX$(1);
    Text second = HEX$(2);
    EXPECT_EQ(first.ptr, second.ptr);
    EXPECT_EQ(str(first), "00000002");
}

TEST(Numbers, Ftrunc) {
    struct Case {
        long double x, result;
    } cases[] = {
        {-2.7L, -2.0L}, {2.7L, 2.0L}, {2.5L, 2.0L},   {-0.5L, 0.0L},
        {3.0L, 3.0L},   {1e20L, 1e20L}, {-3.5L, -3.0L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ftrunc(c.x), c.result) << (double)c.x;
        EXPECT_EQ(controlword(), 0x037F);
    }
}

TEST(Numbers, Fcompare) {
    const long double nan = __builtin_nanl("");
    struct Case {
        long double left, right;
        int32_t result;
    } cases[] = {
        {1, 2, 1},   {2, 1, -1},   {3, 3, 0},    {-1, 1, 1},  {0.0L, -0.0L, 0},
        {nan, 1, 0}, {1, nan, 0},  {nan, nan, 0}, {-__builtin_infl(), 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fcompare(c.left, c.right), c.result)
            << (double)c.left << " against " << (double)c.right;
        EXPECT_EQ(fcompareinline(c.left, c.right), c.result)
            << (double)c.left << " against " << (double)c.right << " in line";
    }
}

// A sum or difference outside 32 bits is INT32_MIN, the store rule's mark;
// one just inside is itself.
TEST(Numbers, SumsAndDifferencesOfIntegers) {
    struct Case {
        int32_t a, b, sum, difference;
    } cases[] = {
        {INT32_MAX, 1, INT32_MIN, INT32_MAX - 1},
        {INT32_MAX, -1, INT32_MAX - 1, INT32_MIN},
        {INT32_MIN, -1, INT32_MIN, INT32_MIN + 1},
        {INT32_MIN, 1, INT32_MIN + 1, INT32_MIN},
        {0, INT32_MIN, INT32_MIN, INT32_MIN},
        {-1, INT32_MIN, INT32_MIN, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MIN, 0},
        {INT32_MIN, INT32_MIN, INT32_MIN, 0},
        {-5, 3, -2, -8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(add32(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(sub32(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(Numbers, LogicalOperators) {
    struct Case {
        long double (*op)(long double, long double);
        const char* name;
        long double a, b, result;
    } cases[] = {
        {AND, "AND", 2.5L, 3, 2},  {AND, "AND", 1, 0, 0},    {AND, "AND", 1, 1, 1},
        {AND, "AND", 12, 10, 8},   {AND, "AND", -1, 255, 255},
        {OR, "OR", 3.5L, 0, 4},    {OR, "OR", 0, 0, 0},      {OR, "OR", 12, 10, 14},
        {XOR, "XOR", 12, 10, 6},   {XOR, "XOR", 1, 1, 0},    {XOR, "XOR", -1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.op(c.a, c.b), c.result) << (double)c.a << " " << c.name << " " << (double)c.b;

    EXPECT_EQ(NOT(5), 0);
    EXPECT_EQ(NOT(0), 1);
    EXPECT_EQ(NOT(0.4L), 1);  // rounds to 0
    EXPECT_EQ(NOT(-1), 0);
    // Out of range gives the integer indefinite.
    AND(1e10L, 1);
    EXPECT_EQ(numscratch[1], (int32_t)0x80000000);
}

TEST(Numbers, PrintShowsStrText) {
    Capture cap;
    PRINT("x", 4);
    PRINTON(-7, ";", 4294967295u, ";", 2.5, ";", 1e16L, ";", 0.1f);
    EXPECT_EQ(cap.take(), "x4\r\n-7;4294967295;2.5;1.000000000000000E+0016;0.100000001490116");
}

}  // namespace

// narrow32 stores an exact 64-bit result as fround stores a number.
TEST(Numbers, Narrow32) {
    const int64_t rows[] = {0, -1, INT32_MAX, INT32_MIN, (int64_t)INT32_MAX + 1, (int64_t)INT32_MIN - 1,
                            4000000000LL, -4000000000LL, INT64_MAX};
    for (int64_t v : rows) EXPECT_EQ(narrow32(v), fround((long double)v)) << v;
}
