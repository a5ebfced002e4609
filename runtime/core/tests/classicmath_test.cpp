// The classic functions: the x87's SIN, COS, TAN, ATN, LOG and EXP against
// the C library, LOG's error, the conversions, OCT$ and the classic HEX$.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/classicnum.h"
#include "errors/rterror.h"

namespace {

TEST(ClassicMath, AgainstTheCLibrary) {
    for (long double x : {0.0L, 0.5L, -1.0L, 3.14159265358979L, 100.0L, -12345.678L, 1e-10L}) {
        EXPECT_NEAR((double)SIN(x), std::sin((double)x), 1e-12) << (double)x;
        EXPECT_NEAR((double)COS(x), std::cos((double)x), 1e-12) << (double)x;
        EXPECT_NEAR((double)ATN(x), std::atan((double)x), 1e-15) << (double)x;
    }
    // The unit reduces by its own 66-bit pi: past 2^63 the results are its
    // own, but still sines and cosines.
    for (long double x : {1e19L, 1e30L, -1e300L}) {
        EXPECT_LE(__builtin_fabsl(SIN(x)), 1) << (double)x;
        EXPECT_NEAR((double)(SIN(x) * SIN(x) + COS(x) * COS(x)), 1.0, 1e-15) << (double)x;
    }
    for (long double x : {0.5L, -1.0L, 1.2L, 100.0L})
        EXPECT_NEAR((double)(TAN(x) / std::tan((double)x)), 1.0, 1e-13) << (double)x;
    EXPECT_EQ(TAN(0), 0);
    for (long double x : {1e-300L, 0.5L, 1.0L, 2.718281828459045L, 1e300L})
        EXPECT_NEAR((double)LOG(x), std::log((double)x), 1e-13 * std::fabs(std::log((double)x)) + 1e-15);
    for (long double x : {0.0L, 1.0L, -1.0L, 0.5L, 88.0L, -700.0L, 709.0L}) {
        EXPECT_NEAR((double)(EXP(x) / std::exp((double)x)), 1.0, 1e-14) << (double)x;
    }
    EXPECT_EQ(EXP(12000), __builtin_infl());
    EXPECT_EQ(EXP(-12000), 0);
}

TEST(ClassicMath, LogOfZeroOrLess) {
    EXPECT_EXIT(LOG(0), testing::ExitedWithCode(ERR_ILLEGAL + 1), "");
    EXPECT_EXIT(LOG(-1), testing::ExitedWithCode(ERR_ILLEGAL + 1), "");
}

TEST(ClassicMath, Conversions) {
    struct Case {
        long double x;
        int32_t cint;
    } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {-3.5L, -4}, {2.4999L, 2}, {1e10L, INT32_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(CINT(c.x), c.cint) << (double)c.x;
        EXPECT_EQ(CLNG(c.x), c.cint) << (double)c.x;
    }
    EXPECT_EQ(CSNG(0.1L), (long double)0.1f);
    EXPECT_EQ(CDBL(0.1L), (long double)0.1);
    EXPECT_EQ(CSNG(16777217), 16777216);
}

TEST(ClassicMath, OctAndHex) {
    struct Case {
        int32_t v;
        const char* oct;
        const char* hex;
    } cases[] = {{0, "0", "0"},
                 {8, "10", "8"},
                 {15, "17", "F"},
                 {16, "20", "10"},
                 {511, "777", "1FF"},
                 {-1, "37777777777", "FFFFFFFF"},
                 {INT32_MIN, "20000000000", "80000000"}};
    for (const Case& c : cases) {
        Text t = OCT$(c.v);
        EXPECT_EQ(std::string(t.ptr, (size_t)t.len), c.oct);
        t = HEXQ$(c.v);
        EXPECT_EQ(std::string(t.ptr, (size_t)t.len), c.hex);
    }
}

}  // namespace
