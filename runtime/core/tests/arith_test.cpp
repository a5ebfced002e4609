// The numeric functions and operators: VAL, \ and MOD, ^, INT, ABS, SGN
// and SQR.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/numbers.h"

namespace {

using std::string;

const long double inf = __builtin_infl();

// VAL of a copy of s in a block of exactly its size, so that the sanitizer
// build catches a read past the end.
long double val(const string& s) {
    std::unique_ptr<char[]> bytes(new char[s.size() ? s.size() : 1]);
    s.copy(bytes.get(), s.size());
    return VAL(bytes.get(), (int32_t)s.size());
}

uint16_t controlword() {
    uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

TEST(Arith, VAL) {
    struct Case {
        string text;
        long double want;
    } cases[] = {
        {"  -1.5E3x", -1500},
        {"\t 42", 42},
        {"+7", 7},
        {"12abc", 12},
        {"1 2", 1},  // stops at the blank
        {"1,5", 1},
        {".5", 0.5L},
        {"-.5", -0.5L},
        {"5.", 5},
        {"0.1", 0.1L},
        {"3.14159", 3.14159L},
        {"1e", 1},
        {"1e+", 1},
        {"1E-2", 0.01L},
        {"2.5e+3", 2500},
        {"1e2e3", 100},
        {"-", 0},
        {".", 0},
        {"e5", 0},
        {"--1", 0},
        {"x1", 0},
        {"", 0},
        {"   ", 0},
        {"0x10", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {" &H7FFFFFFF", 2147483647},
        {"&HFFFFFFFF", -1},
        {"&H80000000", -2147483648.0L},
        {"&H123456789", 0x12345678},  // at most eight digits
        {"&H1G", 1},
        {"&H", 0},
        {"-&H1", 0},
        {"1E40", 1e40L},
        {"1E5000", inf},
        {"-1E5000", -inf},
        {"1E-5000", 0},
        {"1E99999999999", inf},
        {"0E99999999999", 0},
        {"9223372036854775807", 9223372036854775807.0L},
        {"9999999999999999999", 9999999999999999999.0L},
        {"123456789012345678901234567890", 1.2345678901234567890e29L},
        {"1" + string(5000, '0'), inf},
        {"0." + string(5000, '0') + "1", 0},
        {string(300, '0') + "25", 25},
        {"1." + string(300, '0') + "1e2", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(val(c.text), c.want) << "VAL(\"" << c.text.substr(0, 30) << "\")";
        EXPECT_EQ(controlword(), 0x037F);
    }
    EXPECT_TRUE(std::signbit(val("-0")));
    // The unit's range, as literals have: no overflow below 1E4932.
    EXPECT_NEAR((double)(val("1E400") / 1e400L), 1, 1e-18);
    EXPECT_NEAR((double)(val("-4.5E-4000") / -4.5e-4000L), 1, 1e-18);
}

TEST(Arith, VALReadsOnlyItsLength) {
    EXPECT_EQ(VAL("12", 1), 1);
    EXPECT_EQ(VAL("&HFF", 3), 15);
    EXPECT_EQ(VAL("1e5", 2), 1);
    EXPECT_EQ(VAL("1.5", 2), 1);
    EXPECT_EQ(VAL("-1", 1), 0);
    EXPECT_EQ(VAL("7", 0), 0);
}

// Decimal texts of 1 to 20 significant digits. Where the power of ten is
// exact the result is the correctly rounded one, as the C library reads it;
// elsewhere it is within a few units of the 64th bit.
TEST(Arith, VALAgainstTheCLibrary) {
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + next() % 20;
        string s;
        for (int d = 0; d < digits; ++d) s += char('0' + (d == 0 ? 1 + next() % 9 : next() % 10));
        const int point = (int)(next() % (digits + 1));
        s.insert((size_t)point, ".");
        // Narrow rows scale the digits as an integer by 10^-27..10^27.
        const bool wide = i % 2;
        const int fraction = digits - point;
        const int exponent = wide ? (int)(next() % 9000) - 4500 : (int)(next() % 55) - 27 + fraction;
        s += "E" + std::to_string(exponent);
        const long double got = val(s), want = strtold(s.c_str(), nullptr);
        if (!wide && digits <= 19) {
            ASSERT_EQ(got, want) << s;
        } else if (want != 0 && std::isfinite(want) && std::isnormal(want)) {
            ASSERT_LE(std::fabs((got - want) / want), 0x1p-60L) << s;
        }
    }
}

TEST(Arith, IntdivAndIntmod) {
    struct Case {
        int32_t a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {6, 3, 2, 0},
        {1, 5, 0, 1},
        {-1, 5, 0, -1},
        {INT32_MAX, 1, INT32_MAX, 0},
        {INT32_MIN, 1, INT32_MIN, 0},
        {INT32_MIN, -1, INT32_MIN, 0},  // the one quotient past the range
        {INT32_MIN, 2, -1073741824, 0},
        {INT32_MIN, INT32_MAX, -1, -1},
        {5, -1, -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intdiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(intmod(c.a, c.b), c.remainder) << c.a << " MOD " << c.b;
    }
}

TEST(ArithDeathTest, DivisionByZeroIsTheRunTimeError) {
    for (int32_t a : {0, 1, INT32_MIN}) {
        EXPECT_EXIT(intdiv(a, 0), testing::ExitedWithCode(7), "") << a << " \\ 0";
        EXPECT_EXIT(intmod(a, 0), testing::ExitedWithCode(7), "") << a << " MOD 0";
    }
}

TEST(Arith, Fpower) {
    const long double nan = __builtin_nanl("");
    struct Case {
        long double x, y, want;
    } cases[] = {
        {2, 10, 1024},
        {-2, 3, -8},
        {-2, 4, 16},
        {2, -3, 0.125L},
        {10, -2, 0.01L},
        {-2, -3, -0.125L},
        {3, 40, 12157665459056928801.0L},  // 3^40 needs all 64 bits
        {10, 27, 1e27L},
        {1.5L, 2, 2.25L},
        {7, 0, 1},
        {0, 0, 1},
        {nan, 0, 1},
        {0, 5, 0},
        {0, 0.5L, 0},
        {0, -1, inf},
        {4, 0.5L, 2},
        {16, 0.25L, 2},
        {2, 0.5L, 1.41421356237309504880L},
        {2, 1.5L, 2.82842712474619009760L},
        {27, 1.0L / 3, 3},
        {-8, 1.0L / 3, nan},
        {-2, 0.5L, nan},
        {10, 5000, inf},
        {-10, 5001, -inf},
        {10, -5000, 0},
        {2, -16440, 0x1p-16440L},  // below the range of the power itself
        {2, 1e10L, inf},
        {0.5L, 1e10L, 0},
        {-1, 1e20L, 1},  // even
        {-1, 4294967297.0L, -1},
        {inf, 2, inf},
        {inf, -0.5L, 0},
        {nan, 2, nan},
    };
    for (const Case& c : cases) {
        const long double got = fpower(c.x, c.y);
        if (c.want != c.want)
            EXPECT_TRUE(got != got) << (double)c.x << " ^ " << (double)c.y << " = " << (double)got;
        else if (c.want == 0 || std::isinf(c.want) || std::fabs(c.y) >= 1 && c.y == (int64_t)c.y)
            EXPECT_EQ(got, c.want) << (double)c.x << " ^ " << (double)c.y;
        else
            EXPECT_LE(std::fabs(got - c.want), std::fabs(c.want) * 0x1p-62L) << (double)c.x << " ^ " << (double)c.y;
        EXPECT_EQ(controlword(), 0x037F);
    }
}

TEST(Arith, Ffloor) {
    struct Case {
        long double x, want;
    } cases[] = {
        {2.7L, 2}, {-2.7L, -3}, {2.5L, 2}, {-0.5L, -1}, {3, 3}, {-3, -3},
        {0.0L, 0}, {1e20L, 1e20L}, {-1e-30L, -1}, {inf, inf},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ffloor(c.x), c.want) << (double)c.x;
        EXPECT_EQ(controlword(), 0x037F);
    }
    // A rounding mode left by someone else is restored as found.
    uint16_t up = 0x0B7F;
    __asm__ volatile("fldcw %0" : : "m"(up));
    EXPECT_EQ(ffloor(-2.5L), -3);
    EXPECT_EQ(controlword(), 0x0B7F);
    uint16_t standard = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(standard));
}

TEST(Arith, AbsSgnSqr) {
    const long double nan = __builtin_nanl("");
    EXPECT_EQ(ABS(-2.5L), 2.5L);
    EXPECT_EQ(ABS(3), 3);
    EXPECT_EQ(ABS(-inf), inf);
    EXPECT_FALSE(std::signbit(ABS(-0.0L)));
    const struct {
        long double x, sign;
    } signs[] = {{5, 1}, {-0.001L, -1}, {0, 0}, {-0.0L, 0}, {inf, 1}, {-inf, -1}, {nan, 0}};
    for (const auto& s : signs) EXPECT_EQ(SGN(s.x), s.sign) << (double)s.x;
    EXPECT_EQ(SQR(16), 4);
    EXPECT_EQ(SQR(2), 1.41421356237309504880L);
    EXPECT_EQ(SQR(0), 0);
    EXPECT_TRUE(SQR(-1) != SQR(-1));
}

}  // namespace
