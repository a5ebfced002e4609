// The zone offset and the time and date texts in a zone the test chooses:
// this file defines zonerecord, so the linker takes it in place of the one
// that asks the kernel.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "datetime/datetime.h"

static int32_t testminutes;  // west of Greenwich, as the kernel keeps it
void zonerecord(int32_t* record) {
    record[0] = testminutes;
    record[1] = 0;
}

static void setzone(int32_t seconds) { testminutes = seconds / 60; }

namespace {

std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

TEST(Zone, OffsetIsMinutesWestTimesSixty) {
    struct Case {
        int32_t minutes, seconds;
    } cases[] = {
        {0, 0},
        {-60, -3600},    // an hour east of Greenwich
        {300, 18000},    // five hours west
        {-765, -45900},  // 12:45 east
        {INT_MAX, -60},  // the product wraps as a 32-bit number
    };
    for (const Case& c : cases) {
        testminutes = c.minutes;
        EXPECT_EQ(zoneoffset(), c.seconds) << c.minutes;
    }
}

TEST(Zone, TextsInEachZone) {
    struct Case {
        int32_t zone;
        uint32_t t;
        const char *time, *date;
    } cases[] = {
        {0, 3661, "01:01:01", "01/01/70"},
        {0, 951782400, "00:00:00", "02/29/00"},
        {0, 946684799, "23:59:59", "12/31/99"},
        {0, 2147483647, "03:14:07", "01/19/38"},
        {-3600, 86399, "00:59:59", "01/02/70"},      // an hour east: past midnight
        {-3600, 946684799, "00:59:59", "01/01/00"},  // and into the new year
        {18000, 3600, "20:00:00", ""},               // five hours west: before 1970
        {18000, 951800400, "00:00:00", "02/29/00"},
        {18000, 951800399, "23:59:59", "02/28/00"},
        {18000, 18001, "00:00:01", "01/01/70"},
        {18000, 18000, "00:00:00", ""},  // local value 0
        {-54000, 2147483647, "18:14:07", ""},  // local value past 2038
    };
    for (const Case& c : cases) {
        setzone(c.zone);
        const ZonedText z = timetext(c.t);
        EXPECT_EQ(str(z.text), c.time) << c.zone << " " << c.t;
        EXPECT_EQ(z.offset, c.zone);
        EXPECT_EQ(str(datetext(c.t)), c.date) << c.zone << " " << c.t;
    }
}

TEST(Zone, EmptyTextsForValuesNotAboveZero) {
    for (int32_t zone : {0, -3600, 18000}) {
        setzone(zone);
        for (uint32_t t : {0u, 0x80000000u, 0xFFFFFFFFu}) {
            const ZonedText z = timetext(t);
            EXPECT_EQ(z.text.len, 0) << t;
            EXPECT_EQ(*z.text.ptr, 0) << t;
            EXPECT_EQ(z.offset, zone) << t;  // the offset comes back all the same
            const Text d = datetext(t);
            EXPECT_EQ(d.len, 0) << t;
            EXPECT_EQ(*d.ptr, 0) << t;
        }
    }
}

// Each text lives in one buffer that the next call patches; datetext also
// leaves the time of its value in the time buffer.
TEST(Zone, BuffersArePatchedInPlace) {
    setzone(0);
    const Text first = timetext(3661).text;
    const Text second = timetext(7322).text;
    EXPECT_EQ(first.ptr, second.ptr);
    EXPECT_EQ(str(first), "02:02:02");
    EXPECT_EQ(first.ptr[8], 0);
    const Text d1 = datetext(951782400);
    EXPECT_EQ(str(first), "00:00:00");
    const Text d2 = datetext(946684799);
    EXPECT_EQ(d1.ptr, d2.ptr);
    EXPECT_EQ(str(d1), "12/31/99");
    EXPECT_EQ(d1.ptr[8], 0);
}

}  // namespace

#include "datetime/dateobject.h"

namespace {

bool same(const DATE& a, const DATE& b) {
    return a.Second == b.Second && a.Minute == b.Minute && a.Hour == b.Hour && a.Day == b.Day &&
           a.Month == b.Month && a.Year == b.Year && a.DayOfWeek == b.DayOfWeek &&
           a.DayOfYear == b.DayOfYear;
}

// .Update is the split of the local value, .UpdateUTC that of the clock;
// retried when the second turns over in between.
TEST(DateObject, UpdateIsLocalAndUpdateUTCIsTheClock) {
    for (int32_t zone : {0, -3600, 18000}) {
        setzone(zone);
        bool checked = false;
        for (int attempt = 0; attempt < 5 && !checked; ++attempt) {
            const uint32_t before = timenow();
            DATE local, utc, expect_local, expect_utc;
            Update(&local);
            UpdateUTC(&utc);
            if (timenow() != before) continue;
            LoadInt(&expect_local, before - (uint32_t)zone);
            LoadInt(&expect_utc, before);
            EXPECT_TRUE(same(local, expect_local)) << zone;
            EXPECT_TRUE(same(utc, expect_utc)) << zone;
            EXPECT_EQ(zone == 0, same(local, utc)) << zone;
            checked = true;
        }
        EXPECT_TRUE(checked) << "the clock never held still for a second";
    }
}

TEST(DateObject, LoadIntThenSaveInt) {
    DATE d;
    LoadInt(&d, 0);
    EXPECT_TRUE(same(d, DATE{0, 0, 0, 1, 1, 1970, 4, 0}));
    for (uint32_t x : {0u, 1u, 951782400u, 2147483647u, 2147483648u, 4107542400u, 4294967295u}) {
        LoadInt(&d, x);
        EXPECT_EQ(SaveInt(&d), x);
    }
}

// Members are plain stores: a year day a fill would never give stays, and
// .SaveInt reads only the six fields it needs.
TEST(DateObject, AssignedMembersStayAsWritten) {
    static DATE d;  // zero like a program's object
    EXPECT_TRUE(same(d, DATE{}));
    d.Year = 1999, d.Month = 12, d.DayOfWeek = 5, d.Day = 31;
    d.Hour = 23, d.Minute = 59, d.Second = 59, d.DayOfYear = 365;
    EXPECT_TRUE(same(d, DATE{59, 59, 23, 31, 12, 1999, 5, 365}));
    EXPECT_EQ(SaveInt(&d), 946684799u);
    EXPECT_EQ(d.DayOfYear, 365);
}

}  // namespace
