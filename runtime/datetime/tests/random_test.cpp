// RND, RANDOMIZE and xorcrypt: the sequence from seed 1, the ranges of each
// kind of RND, and xorcrypt leaving the sequence where it was.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/descriptor.h"
#include "datetime/random.h"

namespace {

TEST(Random, SequenceFromSeedOne) {
    RANDOMIZE(1);
    EXPECT_EQ(RND(1000000), 16807);
    EXPECT_EQ(rndseed, 16807u);
    for (uint32_t seed : {282475249u, 1622650073u, 984943658u, 1144108930u}) {
        RND(1000000);
        EXPECT_EQ(rndseed, seed);
    }
    for (int i = 6; i <= 10000; ++i) RND(5);
    EXPECT_EQ(rndseed, 1043618065u);
    // Seed 0 steps to itself: only a negative step result is corrected.
    RANDOMIZE(0);
    EXPECT_EQ(RND(1000000), 0);
    EXPECT_EQ(rndseed, 0u);
}

// One seed step per draw, whatever the kind.
TEST(Random, EveryKindStepsTheSeedOnce) {
    RANDOMIZE(1);
    EXPECT_EQ(RND(0), 16807.0L / 16777215.0L);
    EXPECT_EQ(RND(-1), -1);  // 282475249 is odd
    EXPECT_EQ(rndseed, 282475249u);
    EXPECT_EQ(RND(INT_MAX), 1622650073);
    EXPECT_EQ(RND(INT_MIN), -984943658);
    EXPECT_EQ(rndseed, 984943658u);
}

TEST(Random, RangesAndTheirEnds) {
    struct Case {
        int32_t n;
        long double lowest, highest;
    } cases[] = {
        {1, 0, 1},
        {5, 0, 5},
        {-1, -1, 0},  // never a division by zero
        {-5, -5, 0},
    };
    RANDOMIZE(1);
    for (const Case& c : cases) {
        long double low = 1e9L, high = -1e9L;
        for (int i = 0; i < 10000; ++i) {
            const long double r = RND(c.n);
            EXPECT_EQ(r, (long double)(int32_t)r) << c.n;
            low = std::min(low, r), high = std::max(high, r);
        }
        EXPECT_EQ(low, c.lowest) << c.n;
        EXPECT_EQ(high, c.highest) << c.n;
    }
    for (int i = 0; i < 100000; ++i) {
        const long double r = RND(0);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
    }
}

Descriptor holding(const char* bytes, int32_t len, char* buffer) {
    Descriptor d{};
    d.loc = buffer;
    d.len = d.pos = len;
    memcpy(buffer, bytes, (size_t)len + 1);
    return d;
}

TEST(Random, XorcryptWithKeyOne) {
    char buffer[12] = {};
    memset(buffer, '#', sizeof buffer);
    Descriptor d = holding("hello", 5, buffer);
    xorcrypt(&d, 1);
    // Draws 16807 (a7 41 00 00) and 282475249 (f1 3a d6 10), low byte first;
    // the NUL and the bytes after it stay.
    const char expect[] = {'h' ^ '\xa7', 'e' ^ 0x41, 'l', 'l', (char)('o' ^ '\xf1'), 0, '#', '#'};
    EXPECT_EQ(std::string(buffer, 8), std::string(expect, 8));
    EXPECT_EQ(d.len, 5);
}

TEST(Random, XorcryptTwiceRestoresTheTextAndTheSequence) {
    for (int32_t key : {1, 12345, -7, INT_MAX - 1}) {
        for (const char* text : {"", "a", "four", "seven b", "a text of some length\r\n"}) {
            char buffer[32];
            const int32_t len = (int32_t)strlen(text);
            Descriptor d = holding(text, len, buffer);
            RANDOMIZE(99);
            RND(10);
            const uint32_t seed = rndseed;
            xorcrypt(&d, key);
            if (len >= 4) EXPECT_NE(memcmp(buffer, text, 4), 0) << key << " " << text;
            EXPECT_EQ(rndseed, seed);
            xorcrypt(&d, key);
            EXPECT_EQ(std::string(buffer, (size_t)len + 1), std::string(text, (size_t)len + 1));
            EXPECT_EQ(rndseed, seed);
        }
    }
}

}  // namespace
