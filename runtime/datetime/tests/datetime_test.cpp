// The calendar split and join on worked values, and the clock routines
// against the C library's view of the same kernel clocks.
#include <gtest/gtest.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <time.h>

#include <climits>
#include <string>

#include "datetime/datetime.h"

namespace {

std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

struct Split {
    uint32_t t;
    int32_t year, month, day, hour, minute, second, dayofweek, dayofyear;
};

const Split worked[] = {
    {0, 1970, 1, 1, 0, 0, 0, 4, 0},
    {946684799, 1999, 12, 31, 23, 59, 59, 5, 364},
    {951782400, 2000, 2, 29, 0, 0, 0, 2, 59},
    {94694400, 1973, 1, 1, 0, 0, 0, 1, 0},  // the year after a leap year
    {2147483647, 2038, 1, 19, 3, 14, 7, 2, 18},
    {4294967295u, 2106, 2, 6, 6, 28, 15, 0, 36},
    {4107456000u, 2100, 2, 28, 0, 0, 0, 0, 58},
    {4107542400u, 2100, 2, 29, 0, 0, 0, 1, 59},  // 2100 counts as a leap year
    {4134067199u, 2100, 12, 31, 23, 59, 59, 6, 365},
};

TEST(Calendar, SplitWorkedValues) {
    for (const Split& w : worked) {
        DateFields f;
        splittime(w.t, &f);
        EXPECT_EQ(f.Year, w.year) << w.t;
        EXPECT_EQ(f.Month, w.month) << w.t;
        EXPECT_EQ(f.Day, w.day) << w.t;
        EXPECT_EQ(f.Hour, w.hour) << w.t;
        EXPECT_EQ(f.Minute, w.minute) << w.t;
        EXPECT_EQ(f.Second, w.second) << w.t;
        EXPECT_EQ(f.DayOfWeek, w.dayofweek) << w.t;
        EXPECT_EQ(f.DayOfYear, w.dayofyear) << w.t;
        EXPECT_EQ(jointime(&f), w.t);
    }
}

TEST(Calendar, JoinIgnoresWeekdayAndYearDay) {
    for (int32_t junk : {0, 5, 365, -1, INT_MAX}) {
        DateFields f = {59, 59, 23, 31, 12, 1999, junk, junk};
        EXPECT_EQ(jointime(&f), 946684799u) << junk;
    }
}

// Fields outside their ranges are taken linearly, months carrying into
// whole years; the value wraps modulo 2^32.
TEST(Calendar, JoinOutOfRangeFields) {
    struct Case {
        DateFields f;
        uint32_t t;
    } cases[] = {
        {{0, 0, 0, 1, 13, 1999}, 946684800u},  // month 13: next January
        {{0, 0, 0, 1, 0, 2000}, 944006400u},  // month 0: last December
        {{0, 0, 0, 1, -11, 2001}, 946684800u},  // twelve months before 1
        {{0, 0, 0, 1, 25, 1998}, 946684800u},
        {{0, 0, 0, 32, 12, 1999}, 946684800u},  // day 32 of December
        {{0, 0, 0, 0, 1, 2000}, 946598400u},  // day 0
        {{60, 59, 23, 31, 12, 1999}, 946684800u},  // second 60
        {{59, 59, 23, 31, 12, 1969}, 4294967295u},  // 1969 wraps round
        {{0, 0, 0, 1, 1, 1968}, (uint32_t)-63158400},  // a leap year before 1970
        {{16, 28, 6, 6, 2, 2106}, 0u},  // one past the range
    };
    for (const Case& c : cases)
        EXPECT_EQ(jointime(&c.f), c.t) << c.f.Year << "-" << c.f.Month << "-" << c.f.Day;
    // Extreme fields still give a value at once.
    DateFields big = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    DateFields small = {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    jointime(&big);
    jointime(&small);
}

TEST(Clock, TimenowIsTheKernelClock) {
    const time_t before = time(nullptr);
    const uint32_t now = timenow();
    const time_t after = time(nullptr);
    EXPECT_GE(now, (uint32_t)before);
    EXPECT_LE(now, (uint32_t)after);
}

TEST(Clock, ZoneoffsetIsTheKernelsMinutesWestTimesSixty) {
    struct timeval tv;
    struct timezone tz;
    ASSERT_EQ(gettimeofday(&tv, &tz), 0);
    EXPECT_EQ(zoneoffset(), tz.tz_minuteswest * 60);
}

TEST(Clock, TimerCountsSecondsSinceBootWithAFraction) {
    struct sysinfo before, after;
    ASSERT_EQ(sysinfo(&before), 0);
    const long double timer = TIMER();
    ASSERT_EQ(sysinfo(&after), 0);
    EXPECT_GE(timer, (long double)before.uptime);
    EXPECT_LT(timer, (long double)after.uptime + 1);
}

// TIME$ and DATE$ against the clock read by the C library, retried when
// the second turns over between the readings.
TEST(Clock, TimeAndDateTextsShowTheClock) {
    struct timeval tv;
    struct timezone tz;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The texts read the kernel's seconds, which may lag the finer clock
        // of gettimeofday at a second's turn: the same seconds before and
        // after them are the ones they show.
        gettimeofday(&tv, &tz);
        const time_t before = time(nullptr);
        const std::string shown_time = str(TIME$()), shown_date = str(DATE$());
        if (time(nullptr) != before) continue;
        const time_t local = before - tz.tz_minuteswest * 60;
        struct tm tm;
        gmtime_r(&local, &tm);
        char expect_time[16], expect_date[16];
        strftime(expect_time, sizeof expect_time, "%H:%M:%S", &tm);
        strftime(expect_date, sizeof expect_date, "%m/%d/%y", &tm);
        EXPECT_EQ(shown_time, expect_time);
        EXPECT_EQ(shown_date, expect_date);
        return;
    }
    FAIL() << "the clock never held still for a second";
}

}  // namespace
