// Whole-file load and save: the fields after a load, round trips, and a
// save that replaces the old file only when it has fully succeeded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/app.h"
#include "files/filerec.h"
#include "files/wholefile.h"
#include "scratchdir.h"

namespace {

std::string str(const Descriptor& d) { return std::string(d.loc, (size_t)d.len); }

Descriptor holding(const std::string& s) {
    Descriptor d{};
    bufassign(s.data(), &d, (int32_t)s.size());
    return d;
}

TEST(WholeFile, LoadSetsTextPositionSizeAndRam) {
    ScratchDir dir;
    const std::string binary("line one\r\nNUL\0here\r\n\xff", 21);
    std::string huge = dir.file("huge", "");
    ASSERT_EQ(truncate64(huge.c_str(), 1LL << 31), 0);
    struct Case {
        std::string path, expected;
    } cases[] = {
        {dir.file("bin", binary), binary},
        {dir.file("big", std::string(70000, 'q')), std::string(70000, 'q')},
        {dir.file("empty", ""), ""},
        {dir.path + "/missing", ""},
        {dir.path, ""},               // a directory opens but cannot be read
        {"/proc/self/status", ""},    // its status reports size 0
        {huge, ""},                   // 2 GiB: the open is refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Descriptor d = holding("old text that must go");
        d.fd = 7;
        LoadFromFile(&d, c.path.c_str());
        EXPECT_EQ(str(d), c.expected);
        EXPECT_EQ(d.pos, 0);
        EXPECT_EQ(d.len, (int32_t)c.expected.size());
        EXPECT_EQ(d.cap, (int32_t)c.expected.size());
        EXPECT_EQ(d.fd, 0);
        EXPECT_EQ(d.loc[d.len], 0);
    }
    Descriptor fresh{};
    LoadFromFile(&fresh, (dir.path + "/missing").c_str());
    EXPECT_EQ(fresh.loc, nullptr);
    EXPECT_EQ(fresh.len, 0);
}

TEST(WholeFile, LoadFillsFilerecWithTheOpenedFile) {
    ScratchDir dir;
    std::string p = dir.file("f", "12345");
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    Descriptor d{};
    LoadFromFile(&d, p.c_str());
    EXPECT_EQ(FILEREC.size, 5u);
    EXPECT_EQ(FILEREC.ino, st.st_ino);
    EXPECT_EQ(FILEREC.mode, st.st_mode);
}

TEST(WholeFile, SaveThenLoadKeepsEveryByteAndLeavesTheString) {
    ScratchDir dir;
    for (const std::string& text : {std::string("a\0b\r\nc\n\r", 8), std::string(), std::string(5000, 'z')}) {
        SCOPED_TRACE(text.size());
        Descriptor d = holding(text);
        d.pos = 0;
        const Descriptor before = d;
        std::string p = dir.path + "/out";
        EXPECT_EQ(SaveToFile(&d, p.c_str()), (int32_t)text.size());
        EXPECT_EQ(memcmp(&d, &before, sizeof d), 0);
        EXPECT_EQ(dir.read("out"), text);
        Descriptor back{};
        LoadFromFile(&back, p.c_str());
        EXPECT_EQ(str(back), text);
    }
    EXPECT_EQ(dir.names(), std::set<std::string>{"out"});
}

TEST(WholeFile, SaveReplacesTheNameWithANewFile) {
    ScratchDir dir;
    std::string p = dir.file("target", "old contents");
    ASSERT_EQ(chmod(p.c_str(), 0444), 0);
    ASSERT_EQ(link(p.c_str(), (dir.path + "/hardlink").c_str()), 0);
    std::string other = dir.file("other", "link target");
    ASSERT_EQ(symlink(other.c_str(), (dir.path + "/symlink").c_str()), 0);
    struct stat old;
    ASSERT_EQ(stat(p.c_str(), &old), 0);

    mode_t mask = umask(022);
    Descriptor d = holding("new");
    EXPECT_EQ(SaveToFile(&d, p.c_str()), 3);
    EXPECT_EQ(SaveToFile(&d, (dir.path + "/symlink").c_str()), 3);
    umask(mask);

    struct stat now;
    ASSERT_EQ(lstat(p.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, old.st_ino);
    EXPECT_EQ(now.st_mode, (mode_t)(S_IFREG | 0755));
    EXPECT_EQ(dir.read("target"), "new");
    EXPECT_EQ(dir.read("hardlink"), "old contents");
    ASSERT_EQ(lstat((dir.path + "/symlink").c_str(), &now), 0);
    EXPECT_TRUE(S_ISREG(now.st_mode));
    EXPECT_EQ(dir.read("symlink"), "new");
    EXPECT_EQ(dir.read("other"), "link target");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"target", "hardlink", "symlink", "other"}));
}

TEST(WholeFile, FailedSaveKeepsTheOldFileAndLeavesNothingBehind) {
    ScratchDir dir;
    std::string p = dir.file("keep", "precious");
    Descriptor d = holding(std::string(100, 'n'));

    // The write fails half-way: the file-size limit stops it.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved, small{10, 10};
    getrlimit(RLIMIT_FSIZE, &saved);
    small.rlim_max = saved.rlim_max;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_EQ(SaveToFile(&d, p.c_str()), -EFBIG);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(dir.read("keep"), "precious");
    EXPECT_EQ(dir.names(), std::set<std::string>{"keep"});

    // The new file cannot be created: a read-only folder, a missing one.
    std::string ro = dir.path + "/ro";
    ASSERT_EQ(mkdir(ro.c_str(), 0777), 0);
    std::string inro = dir.file("ro/keep", "precious");
    ASSERT_EQ(chmod(ro.c_str(), 0555), 0);
    EXPECT_EQ(asuser([&] { return -SaveToFile(&d, inro.c_str()); }), EACCES);
    EXPECT_EQ(dir.read("ro/keep"), "precious");
    EXPECT_EQ(dir.names("/ro"), std::set<std::string>{"keep"});
    EXPECT_EQ(SaveToFile(&d, (dir.path + "/nodir/x").c_str()), -ENOENT);

    // The name is a folder: the rename fails and the new file goes again.
    EXPECT_EQ(SaveToFile(&d, ro.c_str()), -EISDIR);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"keep", "ro"}));
}

// An existing file that the user may write is written over in place when
// its folder refuses the new file or the rename; the refusal stands
// otherwise. Run as an unprivileged user, whom folder permissions stop.
TEST(WholeFile, SaveWritesInPlaceWhereTheFolderRefuses) {
    struct Case {
        const char* row;
        mode_t folder;
        int file;  // the old file's mode, -1 for none
        int32_t result;
        const char* after;  // the file's contents, null for no file
    } cases[] = {
        {"read-only folder, writable file", 0555, 0666, 3, "new"},
        {"sticky folder, someone else's writable file", 01777, 0666, 3, "new"},
        {"read-only folder, file not writable", 0555, 0644, -EACCES, "old contents"},
        {"sticky folder, file not writable", 01777, 0644, -EACCES, "old contents"},
        {"read-only folder, no file", 0555, -1, -EACCES, nullptr},
    };
    ScratchDir dir;
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string sub = "/f" + std::to_string(k++);
        ASSERT_EQ(mkdir((dir.path + sub).c_str(), 0777), 0);
        const std::string p = dir.path + sub + "/t";
        struct stat old {};
        if (c.file >= 0) {
            dir.file(sub.substr(1) + "/t", "old contents");
            ASSERT_EQ(chmod(p.c_str(), (mode_t)c.file), 0);
            ASSERT_EQ(stat(p.c_str(), &old), 0);
        }
        ASSERT_EQ(chmod((dir.path + sub).c_str(), c.folder), 0);
        Descriptor d = holding("new");
        EXPECT_EQ((int8_t)asuser([&] { return SaveToFile(&d, p.c_str()) & 0xFF; }), c.result);
        chmod((dir.path + sub).c_str(), 0777);
        struct stat now {};
        if (!c.after) {
            EXPECT_EQ(dir.names(sub), std::set<std::string>{});
            continue;
        }
        EXPECT_EQ(dir.read(sub.substr(1) + "/t"), c.after);
        EXPECT_EQ(dir.names(sub), std::set<std::string>{"t"});
        ASSERT_EQ(stat(p.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, old.st_ino);
    }
}

// Folder and names are given to the kernel apart: a folder part up to the
// path limit still takes a new file beside the old one, as the old name did.
TEST(WholeFile, SaveAtThePathLimit) {
    ScratchDir dir;
    std::string folder = dir.path;
    while (folder.size() + 1 < 4090) {
        folder += "/" + std::string(std::min<size_t>(200, 4090 - folder.size() - 2), 'd');
        ASSERT_EQ(mkdir(folder.c_str(), 0777), 0) << folder.size();
    }
    const std::string p = folder + "/f";  // 4091 bytes and the NUL
    ASSERT_EQ(p.size(), 4091u);
    std::ofstream(p) << "old";
    Descriptor d = holding("new text");
    EXPECT_EQ(SaveToFile(&d, p.c_str()), 8);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(p).rdbuf()), {}), "new text");
}

// A path from a string never assigned, the empty path and a folder's: the
// kernel's refusal, and nothing created.
TEST(WholeFile, SaveWithoutAName) {
    ScratchDir dir;
    KeepCwd keep;
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    Descriptor d = holding("text");
    EXPECT_EQ(SaveToFile(&d, nullptr), -ENOENT);
    EXPECT_EQ(SaveToFile(&d, ""), -ENOENT);
    EXPECT_EQ(SaveToFile(&d, (dir.path + "/").c_str()), -EISDIR);
    EXPECT_EQ(dir.names(), std::set<std::string>{});
}

TEST(WholeFile, NameClashesAreSteppedOver) {
    ScratchDir dir;
    // Someone else's file under the first name tried is left alone.
    char first[40];
    snprintf(first, sizeof first, ".tqsave%08x-0000", (unsigned)::pid);
    dir.file(first, "not ours");
    Descriptor d = holding("saved");
    EXPECT_EQ(SaveToFile(&d, (dir.path + "/f").c_str()), 5);
    EXPECT_EQ(dir.read(first), "not ours");
    EXPECT_EQ(dir.read("f"), "saved");
}

}  // namespace
