// DIR$ over fixture directories: order-free sets of names, the status left
// in FILEREC for each, the mask, and the one listing of the process.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app.h"
#include "files/dir.h"
#include "files/filerec.h"

namespace {

using std::string;

bool recordzero() {
    const char* p = (const char*)&FILEREC;
    for (size_t i = 0; i < sizeof FILEREC; ++i)
        if (p[i]) return false;
    return true;
}

int openhandles() {
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (readdir(d)) ++n;
    closedir(d);
    return n;
}

// A fresh directory under the temporary directory, removed afterwards.
class Fixture : public testing::Test {
protected:
    void SetUp() override {
        string tmpl = testing::TempDir() + "tqdirXXXXXX";
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        root = tmpl + "/";
    }
    void TearDown() override {
        string cmd = "rm -rf '" + root + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    void file(const string& name, size_t size = 0) {
        int fd = open((root + name).c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, (off_t)size), 0);
        close(fd);
    }
    void folder(const string& name) { ASSERT_EQ(mkdir((root + name).c_str(), 0755), 0); }

    struct Entry {
        uint16_t mode;
        uint32_t size;
        bool zero;
    };
    // Every name up to the empty text, each with the status DIR$ left.
    std::multimap<string, Entry> listing(const string& path, int32_t mask) {
        std::multimap<string, Entry> got;
        for (Text t = DIR$(path.c_str(), mask); t.len; t = DIR$()) {
            got.insert({string(t.ptr, (size_t)t.len), {FILEREC.mode, FILEREC.size, recordzero()}});
            if (got.size() > 10000) break;
        }
        EXPECT_TRUE(recordzero()) << "FILEREC after the end";
        EXPECT_EQ(dirlisting.handle, 0) << "handle left open";
        return got;
    }
    static std::set<string> names(const std::multimap<string, Entry>& m) {
        std::set<string> s;
        for (auto& e : m) s.insert(e.first);
        return s;
    }

    string root;
};

TEST_F(Fixture, EmptyFolderGivesDotAndDotDot) {
    auto got = listing(root, 0);
    EXPECT_EQ(names(got), (std::set<string>{".", ".."}));
    EXPECT_EQ(got.size(), 2u);
    for (auto& e : got) EXPECT_EQ(e.second.mode & 0xF000, 0x4000) << e.first;
    // Once ended, calls without a path stay at the end.
    EXPECT_EQ(DIR$().len, 0);
    EXPECT_TRUE(recordzero());
}

// 200 records of 32 bytes fill more than six buffers of 1024 bytes.
TEST_F(Fixture, ManyEntriesEachDeliveredOnceWithItsStatus) {
    std::set<string> want = {".", ".."};
    for (int i = 0; i < 200; ++i) {
        char name[21];
        snprintf(name, sizeof name, "entry%015d", i);
        file(name, (size_t)i);
        want.insert(name);
    }
    auto got = listing(root, 0);
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(names(got), want);
    for (auto& e : got) {
        if (e.first[0] == '.') continue;
        EXPECT_EQ(e.second.mode, 0100644) << e.first;
        EXPECT_EQ(e.second.size, (uint32_t)atoi(e.first.c_str() + 5)) << e.first;
    }
}

TEST_F(Fixture, MaskSelectsByModeBits) {
    folder("Src");
    folder("lib");
    file("a.c");
    file("b.TXT");
    ASSERT_EQ(symlink("missing", (root + "dangling").c_str()), 0);
    EXPECT_EQ(names(listing(root, 0x4000)), (std::set<string>{".", "..", "Src", "lib"}));
    EXPECT_EQ(names(listing(root, 0x8000)), (std::set<string>{"a.c", "b.TXT"}));
    // Any one bit of the mask will do.
    EXPECT_EQ(names(listing(root, 0xC000)), (std::set<string>{".", "..", "Src", "lib", "a.c", "b.TXT"}));
    // An entry whose status cannot be read comes only without a mask.
    auto all = listing(root, 0);
    EXPECT_EQ(all.size(), 7u);
    ASSERT_EQ(all.count("dangling"), 1u);
    EXPECT_TRUE(all.find("dangling")->second.zero);
}

// The path and the name run together: no entry's status is found.
TEST_F(Fixture, PathWithoutFinalSlash) {
    file("a.c", 5);
    folder("Src");
    const string bare = root.substr(0, root.size() - 1);
    auto got = listing(bare, 0);
    EXPECT_EQ(names(got), (std::set<string>{".", "..", "a.c", "Src"}));
    for (auto& e : got) EXPECT_TRUE(e.second.zero) << e.first;
    EXPECT_TRUE(listing(bare, 0x4000).empty());
}

TEST_F(Fixture, NotADirectoryEndsAtOnce) {
    file("plain", 3);
    const int before = openhandles();
    for (const string& path : {root + "plain", root + "plain/", root + "missing/", string()}) {
        EXPECT_EQ(DIR$(path.c_str(), 0).len, 0) << path;
        EXPECT_TRUE(recordzero()) << path;
        EXPECT_EQ(DIR$().len, 0) << path;
    }
    EXPECT_EQ(openhandles(), before);
}

TEST_F(Fixture, SecondListingAbandonsTheFirst) {
    folder("one");
    folder("two");
    for (const char* n : {"one/a1", "one/a2", "one/a3", "two/b1", "two/b2"}) file(n);
    const int before = openhandles();
    const string one = root + "one/", two = root + "two/";
    ASSERT_NE(DIR$(one.c_str(), 0).len, 0);
    EXPECT_EQ(openhandles(), before + 1);

    std::set<string> got;
    for (Text t = DIR$(two.c_str(), 0); t.len; t = DIR$()) got.insert(string(t.ptr, (size_t)t.len));
    EXPECT_EQ(got, (std::set<string>{".", "..", "b1", "b2"}));
    EXPECT_EQ(openhandles(), before);

    // A new first call on something that is not a directory also closes.
    ASSERT_NE(DIR$(one.c_str(), 0).len, 0);
    EXPECT_EQ(DIR$((root + "nothing/").c_str(), 0).len, 0);
    EXPECT_EQ(openhandles(), before);
    EXPECT_EQ(DIR$().len, 0);
}

}  // namespace
