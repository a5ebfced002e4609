// FILEREC members: widths and signedness of the numbers over crafted
// records, the three times behind the six texts, and a real file's record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>

#include "core/numbers.h"
#include "files/filemembers.h"

namespace {

using std::string;
using namespace filerec;

// Built from pointer and length, so a zero byte inside the text would count in the comparison and
// no terminator is relied on.
string str(Text t) { return string(t.ptr, (size_t)t.len); }

// Each row sets one field of a zeroed record through a captureless lambda and reads it back
// through one member. As no row expects 0, a member that reads the wrong field fails its row.
TEST(FileMembers, WidthsAndSignedness) {
    struct Case {
        const char* row;
        void (*set)(FileStatus&);
        int32_t (*member)();
        int32_t want;
    } cases[] = {
        {"ATTR 0644 file", [](FileStatus& r) { r.mode = 0100644; }, ATTR, (int16_t)0x81A4},
        {"ATTR 0755 folder", [](FileStatus& r) { r.mode = 040755; }, ATTR, 0x41ED},
        {"SIZE", [](FileStatus& r) { r.size = 0x80000001u; }, SIZE, (int32_t)0x80000001u},
        {"Inode", [](FileStatus& r) { r.ino = 0xFFFFFFFEu; }, Inode, -2},
        {"Dev low half", [](FileStatus& r) { r.dev = 0x1234FFFEu; }, Dev, -2},
        {"Dev positive", [](FileStatus& r) { r.dev = 0xFFFF0803u; }, Dev, 0x803},
        {"nLink", [](FileStatus& r) { r.nlink = 0x8000; }, nLink, -32768},
        {"UID 65534", [](FileStatus& r) { r.uid = 65534; }, UID, -2},
        {"GID", [](FileStatus& r) { r.gid = 1000; }, GID, 1000},
        {"GID 65534", [](FileStatus& r) { r.gid = 65534; }, GID, -2},
        {"DevType low half", [](FileStatus& r) { r.rdev = 0x0001FFFFu; }, DevType, -1},
        {"BlkSize", [](FileStatus& r) { r.blksize = 4096; }, BlkSize, 4096},
        {"LastRead", [](FileStatus& r) { r.atime = 0x80000000u; }, LastRead, INT32_MIN},
        {"LastWrite", [](FileStatus& r) { r.mtime = 946684799; }, LastWrite, 946684799},
        {"LastChange", [](FileStatus& r) { r.ctime = 951782400; }, LastChange, 951782400},
    };
    for (const Case& c : cases) {
        // Cleared for every row, or a value left by an earlier row could hide a member that reads
        // the wrong field.
        memset(&FILEREC, 0, sizeof FILEREC);
        c.set(FILEREC);
        EXPECT_EQ(c.member(), c.want) << c.row;
    }
    FILEREC.mode = 0100644;
    // Mode 0100644 is 0x81A4: bit 15 is set, so widening the 16-bit value to 32 bits fills the
    // upper half with ones. The folder's 0x41ED has that bit clear and stays positive.
    EXPECT_EQ(str(HEX$(ATTR())), "FFFF81A4");
    FILEREC.mode = 040755;
    EXPECT_EQ(str(HEX$(ATTR())), "000041ED");
}

// The texts by the kernel's zone offset, as the date routines apply it.
string local(uint32_t t, const char* format) {
    // The offset is in seconds and is subtracted: 3600 turns 00:00:00 into 23:00:00 of the day
    // before. gmtime then adds no zone of its own.
    const time_t local = (time_t)t - zoneoffset();
    char buf[16];
    strftime(buf, sizeof buf, format, gmtime(&local));
    return buf;
}

TEST(FileMembers, TextsOfTheThreeTimes) {
    memset(&FILEREC, 0, sizeof FILEREC);
    // The three times differ in both date and time of day, so a text taken from the wrong field
    // cannot match.
    FILEREC.atime = 951782400;  // 2000-02-29 00:00:00 UTC
    FILEREC.mtime = 946684799;  // 1999-12-31 23:59:59 UTC
    FILEREC.ctime = 1234567890;
    struct Case {
        const char* row;
        Text (*member)();
        uint32_t t;
        const char* format;
    } cases[] = {
        {"DATE", DATE, 1234567890, "%m/%d/%y"},
        {"TIME", TIME, 1234567890, "%H:%M:%S"},
        {"DATELASTREAD", DATELASTREAD, 951782400, "%m/%d/%y"},
        {"TIMELASTREAD", TIMELASTREAD, 951782400, "%H:%M:%S"},
        {"DATELASTWRITE", DATELASTWRITE, 946684799, "%m/%d/%y"},
        {"TIMELASTWRITE", TIMELASTWRITE, 946684799, "%H:%M:%S"},
    };
    for (const Case& c : cases) EXPECT_EQ(str(c.member()), local(c.t, c.format)) << c.row;
    // Literal texts hold only at offset zero; they check the members without going through
    // local().
    if (zoneoffset() == 0) {
        EXPECT_EQ(str(DATELASTREAD()), "02/29/00");
        EXPECT_EQ(str(TIMELASTREAD()), "00:00:00");
    }
    // An all-zero record, as after a failed query, has no texts.
    memset(&FILEREC, 0, sizeof FILEREC);
    for (const Case& c : cases) EXPECT_EQ(c.member().len, 0) << c.row;
}

// A status change at a known time: the file's own ctime, whatever the clock.
TEST(FileMembers, RealFile) {
    string path = testing::TempDir() + "tqmembersXXXXXX";
    int fd = mkstemp(&path[0]);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "12345", 5), 5);
    close(fd);
    // mkstemp creates the file with mode 0600, so the mode ATTR is checked against is set here.
    // This also updates ctime, so it must come before stat.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // Fills FILEREC, which the members below read.
    ASSERT_NE(pathstat(path.c_str()) & 0x8000, 0);
    EXPECT_EQ(ATTR(), (int16_t)0x81A4);
    EXPECT_EQ(SIZE(), 5);
    EXPECT_EQ(LastChange(), (int32_t)st.st_ctime);
    EXPECT_EQ(str(DATE()), local((uint32_t)st.st_ctime, "%m/%d/%y"));
    EXPECT_EQ(str(TIME()), local((uint32_t)st.st_ctime, "%H:%M:%S"));
    unlink(path.c_str());
}

}  // namespace
