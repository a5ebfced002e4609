// Paths and existence: the bit tests by file type, FILEREC after good and
// failed queries, CurDir$, app.path and the two statements.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "core/app.h"
#include "files/paths.h"
#include "scratchdir.h"
#include "support/machine.h"

namespace {

// The length decides how much is copied, so a NUL inside the text would show up in a comparison;
// the terminator is checked apart, through t.ptr[t.len].
std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

// Looks at the record byte by byte, so a value left over in a field that no test names still
// counts.
bool allzero(const FileStatus& r) {
    const char* p = (const char*)&r;
    for (size_t i = 0; i < sizeof r; ++i)
        if (p[i]) return false;
    return true;
}

TEST(Paths, BitTestsByFileType) {
    ScratchDir dir;
    std::string file = dir.file("file", "abc");
    std::string sub = dir.path + "/sub";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::string sock = dir.path + "/sock";
    // Binding the socket is what creates its name in the folder; nothing ever connects to it.
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
    ASSERT_EQ(bind(s, (sockaddr*)&addr, sizeof addr), 0);
    std::string block = dir.path + "/block";
    bool haveblock = mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0;
    std::string link = dir.path + "/link";
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    std::string dangling = dir.path + "/dangling";
    ASSERT_EQ(symlink("nowhere", dangling.c_str()), 0);
    // 2 GiB does not fit the 32-bit record: stat fails and it counts as
    // missing. qemu answers from the host's record and cuts the size instead.
    std::string huge = dir.file("huge", "");
    ASSERT_EQ(truncate64(huge.c_str(), 1LL << 31), 0);

    // The expected pairs follow from the type bits in the mode. A regular file is 0100000 and a
    // directory 0040000; a socket, 0140000, holds both bits and so passes both tests, and a block
    // device, 0060000, holds only the directory's. Character devices (0020000) and fifos (0010000)
    // hold neither. Links are followed, so the target's type counts.
    struct Case {
        std::string path;
        int32_t file, directory;
    } cases[] = {
        {file, 1, 0},           {sub, 0, 1},
        {sock, 1, 1},           {block, 0, 1},
        {"/dev/null", 0, 0},    {fifo, 0, 0},
        {dir.path + "/missing", 0, 0},
        {"", 0, 0},             {file + "/", 0, 0},
        {link, 1, 0},           {dangling, 0, 0},
        {huge, emulated() ? 1 : 0, 0},
    };
    for (const Case& c : cases) {
        if (c.path == block && !haveblock) continue;  // mknod needs root
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path.c_str()), c.file);
        EXPECT_EQ(DirExists(c.path.c_str()), c.directory);
    }
    close(s);
}

TEST(Paths, FilerecHoldsTheKernelRecordThenZeroAfterAFailure) {
    ScratchDir dir;
    std::string file = dir.file("f", std::string(1234, 'x'));
    // A second name raises the link count to 2, which tells it apart from the usual 1 in the
    // result below.
    ASSERT_EQ(link(file.c_str(), (dir.path + "/g").c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);

    int32_t r = pathstat(file.c_str());
    // The link count sits in the upper 16 bits and the mode in the lower: two links and mode
    // 0100644 would give 0x000281A4.
    EXPECT_EQ(r, (int32_t)(2u << 16 | st.st_mode));
    EXPECT_EQ(FILEREC.ino, st.st_ino);
    EXPECT_EQ(FILEREC.size, 1234u);
    EXPECT_EQ(FILEREC.nlink, 2);
    EXPECT_EQ(FILEREC.uid, st.st_uid);
    EXPECT_EQ(FILEREC.mtime, (uint32_t)st.st_mtime);
    EXPECT_EQ(FILEREC.ctime, (uint32_t)st.st_ctime);

    EXPECT_EQ(FileExists((dir.path + "/missing").c_str()), 0);
    // The successful query above left the record filled, so zeros here show that the failed one
    // cleared it.
    EXPECT_TRUE(allzero(FILEREC));
    EXPECT_EQ(pathstat(""), 0);
    EXPECT_TRUE(allzero(FILEREC));
}

TEST(Paths, CurDirInTheLineWorkString) {
    ScratchDir dir;
    // Declared after dir, so it is destroyed first: the process leaves the folder before the
    // folder is deleted.
    KeepCwd keep;
    // 255 bytes fit the 256-byte buffer with the NUL; one more does not.
    std::string fits = dir.path;
    while (fits.size() < 255) fits += "/" + std::string(std::min<size_t>(60, 254 - fits.size()), 'd');
    std::string longer = fits + "/e";
    ASSERT_EQ(fits.size(), 255u);
    // Makes one missing level per round, cutting at the next slash; at the last level find returns
    // npos and substr gives the whole path.
    for (std::string d = dir.path; d.size() < longer.size();) {
        d = longer.substr(0, longer.find('/', d.size() + 1));
        ASSERT_EQ(mkdir(d.c_str(), 0755), 0) << d;
    }
    std::string removed = dir.path + "/gone";
    ASSERT_EQ(mkdir(removed.c_str(), 0755), 0);

    struct Case {
        std::string cd, expected;
        bool remove;
    } cases[] = {
        {"/", "/", false},
        {dir.path, dir.path, false},
        {fits, fits, false},
        {longer, "", false},
        {removed, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cd);
        ASSERT_EQ(chdir(c.cd.c_str()), 0);
        // The folder goes while the process stands in it, so the working directory no longer has a
        // name to report.
        if (c.remove) ASSERT_EQ(rmdir(c.cd.c_str()), 0);
        Text t = CurDir$();
        EXPECT_EQ(str(t), c.expected);
        EXPECT_EQ(t.ptr, workstr[WORK_LINE].loc);
        EXPECT_EQ(workstr[WORK_LINE].len, t.len);
        EXPECT_EQ(t.ptr[t.len], 0);
    }
}

TEST(Paths, AppPathIsTheDirectoryOfArgv0) {
    // apppath reads this global, so the test points it at its own vectors and must restore it at
    // the end.
    char** saved = argv;
    struct Case {
        const char* argv0;
        const char* expected;
    } cases[] = {
        {"./prog", "./"}, {"/tmp/x/prog", "/tmp/x/"}, {"/prog", "/"}, {"a/b/", "a/b/"}, {"prog", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv0);
        char* vec[] = {(char*)c.argv0, nullptr};
        argv = vec;
        Text t = apppath();
        EXPECT_EQ(str(t), c.expected);
        EXPECT_EQ(t.ptr[t.len], 0);
        if (!*c.expected) EXPECT_EQ(t.ptr, emptytext());
    }
    // The ring has eight slots: the ninth result takes the first one's,
    // the second stays intact.
    char first[] = "/first/prog", second[] = "/second/prog", other[] = "/o/prog";
    char* vec[] = {first, nullptr};
    argv = vec;
    Text t1 = apppath();
    vec[0] = second;
    Text t2 = apppath();
    vec[0] = other;
    // Six calls fill the slots after t2 and the seventh wraps round to t1's, whichever slot t1
    // had.
    for (int i = 0; i < 7; ++i) apppath();
    EXPECT_STREQ(t1.ptr, "/o/");
    EXPECT_STREQ(t2.ptr, "/second/");
    argv = saved;
}

TEST(Paths, KillAndChdir) {
    ScratchDir dir;
    KeepCwd keep;
    std::string file = dir.file("f", "x");
    std::string sub = dir.path + "/sub";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);

    KILL(file.c_str());
    EXPECT_EQ(FileExists(file.c_str()), 0);
    // A folder is not removed by KILL.
    KILL(sub.c_str());
    EXPECT_EQ(DirExists(sub.c_str()), 1);

    CHDIR(dir.path.c_str());
    EXPECT_EQ(str(CurDir$()), dir.path);
    // Neither failed change may move the process, which the relative "sub" below also relies on.
    CHDIR("missing");
    CHDIR("");
    EXPECT_EQ(str(CurDir$()), dir.path);
    CHDIR("sub");
    EXPECT_EQ(str(CurDir$()), sub);
}

}  // namespace
