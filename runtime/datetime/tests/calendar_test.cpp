// The split and the join over the whole range of time values: the round
// trip, a day-by-day calendar kept independently, and the C library's
// Gregorian calendar, which parts from ours at 2100-03-01 (2100 is a leap
// year here).
#include <gtest/gtest.h>
#include <time.h>

#include <vector>

#include "datetime/datetime.h"

namespace {

const uint32_t gregorian2100march = 4107542400u;  // 2100-02-29 here

// Values spread over 0 to 2^32 - 1, with every year's first and last
// second and the first and last second of every 29 February.
std::vector<uint32_t> sample() {
    std::vector<uint32_t> v;
    for (uint64_t t = 0; t <= 0xFFFFFFFFu; t += 997) v.push_back((uint32_t)t);
    uint64_t days = 0;
    for (int year = 1970; days * 86400 <= 0xFFFFFFFFu; ++year) {
        const uint64_t start = days * 86400;
        v.push_back((uint32_t)start);
        if (start) v.push_back((uint32_t)(start - 1));
        if (year % 4 == 0 && (days + 59) * 86400 + 86399 <= 0xFFFFFFFFu) {
            v.push_back((uint32_t)((days + 59) * 86400));
            v.push_back((uint32_t)((days + 59) * 86400 + 86399));
        }
        days += year % 4 == 0 ? 366 : 365;
    }
    v.push_back(0xFFFFFFFFu);
    return v;
}

TEST(Calendar, JoinInvertsSplitOverTheWholeRange) {
    const std::vector<uint32_t> values = sample();
    ASSERT_GT(values.size(), 4000000u);
    size_t failures = 0;
    for (uint32_t t : values) {
        DateFields f;
        splittime(t, &f);
        if (jointime(&f) != t && ++failures <= 10) ADD_FAILURE() << "round trip of " << t;
    }
    EXPECT_EQ(failures, 0u);
}

// Every day of the range, counted forward one day at a time.
TEST(Calendar, SplitMatchesADayByDayCalendar) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 1970, month = 1, day = 1, weekday = 4, yearday = 0;
    size_t failures = 0;
    for (uint64_t days = 0; days * 86400 <= 0xFFFFFFFFu; ++days) {
        for (uint64_t second : {0ull, 86399ull, days * 7919 % 86400}) {
            const uint64_t t = days * 86400 + second;
            if (t > 0xFFFFFFFFu) continue;
            DateFields f;
            splittime((uint32_t)t, &f);
            const bool ok = f.Year == year && f.Month == month && f.Day == day &&
                            f.DayOfWeek == weekday && f.DayOfYear == yearday &&
                            f.Hour == (int)(second / 3600) && f.Minute == (int)(second / 60 % 60) &&
                            f.Second == (int)(second % 60);
            if (!ok && ++failures <= 10)
                ADD_FAILURE() << t << " gives " << f.Year << "-" << f.Month << "-" << f.Day
                              << ", expected " << year << "-" << month << "-" << day;
        }
        weekday = (weekday + 1) % 7;
        ++yearday;
        const int length = month == 2 && year % 4 == 0 ? 29 : lengths[month - 1];
        if (++day > length) {
            day = 1;
            if (++month > 12) month = 1, ++year, yearday = 0;
        }
    }
    EXPECT_EQ(failures, 0u);
}

// Up to 2100-02-28 every field agrees with the Gregorian calendar and so
// does the join; from there on our date is the Gregorian date of the day
// before, the extra day being 29 February 2100.
TEST(Calendar, SplitAgainstTheGregorianCalendar) {
    size_t failures = 0;
    uint32_t t = 12345;
    for (int i = 0; i < 1000000; ++i) {
        t = t * 1664525u + 1013904223u;
        DateFields f;
        splittime(t, &f);
        const time_t whole = t;
        struct tm g;
        gmtime_r(&whole, &g);
        bool ok = f.Hour == g.tm_hour && f.Minute == g.tm_min && f.Second == g.tm_sec &&
                  f.DayOfWeek == g.tm_wday;
        if (t < gregorian2100march) {
            ok = ok && f.Year == g.tm_year + 1900 && f.Month == g.tm_mon + 1 &&
                 f.Day == g.tm_mday && f.DayOfYear == g.tm_yday;
            DateFields j = {g.tm_sec, g.tm_min, g.tm_hour, g.tm_mday, g.tm_mon + 1, g.tm_year + 1900};
            ok = ok && jointime(&j) == t;
        } else if (f.Year == 2100 && f.Month == 2) {
            ok = ok && f.Day == 29 && f.DayOfYear == 59 && g.tm_mon == 2 && g.tm_mday == 1;
        } else {
            const time_t before = whole - 86400;
            gmtime_r(&before, &g);
            ok = ok && f.Year == g.tm_year + 1900 && f.Month == g.tm_mon + 1 &&
                 f.Day == g.tm_mday && f.DayOfYear == g.tm_yday + (f.Year == 2100);
        }
        if (!ok && ++failures <= 10) ADD_FAILURE() << "split of " << t;
    }
    EXPECT_EQ(failures, 0u);
}

}  // namespace
