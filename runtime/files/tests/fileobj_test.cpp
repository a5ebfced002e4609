// FILE objects: items, positions and EOF, lines on file and memory
// streams, WriteLine, Close, fileload, and the refusals of an object that
// is not open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "files/fileobj.h"
#include "files/wholefile.h"
#include "scratchdir.h"

namespace {

std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

// Open f on path as compiled code does: the object goes in curfile first.
int32_t open(Descriptor* f, const std::string& path, int32_t mode) {
    curfile = f;
    return Open(path.c_str(), mode);
}

int32_t eof(Descriptor* f) {
    curfilefn = f;
    return fileeof();
}

void close(Descriptor* f) {
    curfile = f;
    Close();
}

TEST(FileObject, HundredIntegersOutAndBack) {
    ScratchDir dir;
    Descriptor f{};
    ASSERT_GT(open(&f, dir.path + "/2.dat", OPEN_CREATE), 0);
    EXPECT_EQ(f.len, 0);
    EXPECT_EQ(eof(&f), 1);
    for (int32_t i = 1; i <= 100; ++i) {
        ASSERT_EQ(Write(&f, &i, 4), 4);
        ASSERT_EQ(f.pos, 4 * i);
    }
    EXPECT_EQ(f.len, 400);
    EXPECT_EQ(f.cap, 400);
    std::string bytes = dir.read("2.dat");
    ASSERT_EQ(bytes.size(), 400u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\1\0\0\0\2\0\0\0", 8));
    EXPECT_EQ(bytes.substr(396), std::string("d\0\0\0", 4));

    curfile = &f;
    EXPECT_EQ(fileseek(0), 0);
    EXPECT_EQ(eof(&f), 0);
    for (int32_t k = 1; k <= 100; ++k) {
        int32_t i = -1;
        ASSERT_EQ(Read(&f, &i, 4), 4);
        ASSERT_EQ(i, k);
    }
    EXPECT_EQ(eof(&f), 1);
    int32_t kept = 12345;
    EXPECT_EQ(Read(&f, &kept, 4), 0);
    EXPECT_EQ(kept, 12345);
    EXPECT_EQ(f.pos, 400);
    close(&f);
}

TEST(FileObject, OpenModesAndEof) {
    ScratchDir dir;
    std::string full = dir.file("full", "abc"), empty = dir.file("empty", "");
    Descriptor f{};
    EXPECT_GT(open(&f, full, OPEN_READ), 0);
    EXPECT_EQ(f.len, 3);
    EXPECT_EQ(f.cap, 3);
    EXPECT_EQ(eof(&f), 0);
    curfile = &f;
    fileseek(3);
    EXPECT_EQ(eof(&f), 1);
    fileseek(10);  // beyond the end is allowed
    EXPECT_EQ(eof(&f), 1);
    close(&f);

    Descriptor e{};
    EXPECT_GT(open(&e, empty, 7), 0);
    EXPECT_EQ(eof(&e), 1);
    close(&e);

    // A missing file is created only by mode 65535; a failed open leaves a
    // closed object whose EOF is 1.
    for (int32_t mode : {0, 1, 2, 65534}) {
        Descriptor m{};
        EXPECT_EQ(open(&m, dir.path + "/missing", mode), -ENOENT) << mode;
        EXPECT_EQ(handle(&m), 0);
        EXPECT_EQ(eof(&m), 1);
    }
    Descriptor w{};
    EXPECT_EQ(open(&w, dir.path, OPEN_WRITE), -EISDIR);
    EXPECT_EQ(handle(&w), 0);

    // Mode 1 opens for writing only: the kernel refuses a read even to
    // root, whom permissions would not stop, and the item stays as it was.
    Descriptor wo{};
    ASSERT_GT(open(&wo, full, OPEN_WRITE), 0);
    char c = '#';
    EXPECT_EQ(Read(&wo, &c, 1), -EBADF);
    EXPECT_EQ(c, '#');
    EXPECT_EQ(Write(&wo, "x", 1), 1);
    close(&wo);
    EXPECT_EQ(dir.read("full"), "xbc");
}

// The lines ReadLine gives, and Position after each, until the empty text
// at the end; a file stream's kernel offset is back at Position once
// something else is to use it.
std::vector<std::pair<std::string, int32_t>> lines(Descriptor* f, int32_t count) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (int32_t k = 0; k < count; ++k) {
        curfilefn = f;
        std::string line = str(ReadLine(f));
        out.push_back({line, f->pos});
    }
    filesync(f);
    if (f->fd) EXPECT_EQ(lseek(f->fd, 0, SEEK_CUR), f->pos);
    return out;
}

TEST(FileObject, ReadLineOnFileAndMemoryStreams) {
    const std::string l223(223, 'a'), l224(224, 'b'), l300(300, 'c');
    struct Case {
        std::string contents;
        std::vector<std::pair<std::string, int32_t>> expected;
    } cases[] = {
        {"ab\r\ncd", {{"ab", 4}, {"cd", 6}, {"", 6}}},
        {"a\nb\n", {{"a\nb\n", 4}, {"", 4}}},
        {"a\rb\r\n", {{"a\rb", 5}, {"", 5}}},
        {"a\r\r\nb", {{"a\r", 4}, {"b", 5}}},  // a lone "\r" right before the line end
        {"\r\n\r\nx", {{"", 2}, {"", 4}, {"x", 5}}},
        {l223 + "\r\nz", {{l223, 225}, {"z", 226}}},  // "\r\n" across chunks
        {l224 + "\r\n", {{l224, 226}, {"", 226}}},
        {l300 + "\r\n" + l300, {{l300, 302}, {l300, 602}, {"", 602}}},
        {"", {{"", 0}}},
        // Lines across the 8 KiB window read ahead, and "\r\n" split by it.
        {std::string(8191, 'w') + "\r\n" + std::string(20000, 'v') + "\r\n",
         {{std::string(8191, 'w'), 8193}, {std::string(20000, 'v'), 28195}, {"", 28195}}},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents.substr(0, 12));
        std::string p = dir.file("lines", c.contents);
        Descriptor f{};
        ASSERT_GT(open(&f, p, OPEN_READ), 0);
        EXPECT_EQ(lines(&f, (int32_t)c.expected.size()), c.expected) << "file stream";
        close(&f);
        Descriptor m{};
        LoadFromFile(&m, p.c_str());
        EXPECT_EQ(lines(&m, (int32_t)c.expected.size()), c.expected) << "memory stream";
        EXPECT_EQ(workstr[WORK_LINE].loc[workstr[WORK_LINE].len], 0);
    }
}

// Whatever comes after ReadLine on a file stream finds the bytes at
// Position, though the line reader has read ahead: Read, Position = n,
// another object's lines, Write, LoadFromFile's taking the rest.
TEST(FileObject, ReadLineThenOtherTransfers) {
    ScratchDir dir;
    std::string p = dir.file("f", "one\r\ntwo\r\nthree\r\nfour\r\n");
    std::string q = dir.file("g", "gee\r\n");
    Descriptor f{}, g{};
    ASSERT_GT(open(&f, p, OPEN_READ), 0);
    ASSERT_GT(open(&g, q, OPEN_READ), 0);
    EXPECT_EQ(str(ReadLine(&f)), "one");
    char two[3] = {};
    EXPECT_EQ(Read(&f, two, 3), 3);
    EXPECT_EQ(std::string(two, 3), "two");
    EXPECT_EQ(f.pos, 8);
    EXPECT_EQ(str(ReadLine(&f)), "");
    EXPECT_EQ(str(ReadLine(&g)), "gee");
    EXPECT_EQ(str(ReadLine(&f)), "three");
    curfile = &f;
    fileseek(5);
    EXPECT_EQ(str(ReadLine(&f)), "two");
    EXPECT_EQ(str(readstr(3, &f)), "thr");
    EXPECT_EQ(str(ReadLine(&f)), "ee");
    EXPECT_EQ(str(fileload(&f)), "four\r\n");
    close(&f);
    close(&g);

    Descriptor w{};
    ASSERT_GT(open(&w, p, 2), 0);
    EXPECT_EQ(str(ReadLine(&w)), "one");
    EXPECT_EQ(Write(&w, "TWO", 3), 3);
    EXPECT_EQ(str(ReadLine(&w)), "");
    close(&w);
    EXPECT_EQ(dir.read("f"), "one\r\nTWO\r\nthree\r\nfour\r\n");
}

TEST(FileObject, CountedReads) {
    ScratchDir dir;
    std::string p = dir.file("f", "abcdef");
    Descriptor f{};
    ASSERT_GT(open(&f, p, OPEN_READ), 0);
    Descriptor m{};
    LoadFromFile(&m, p.c_str());
    for (Descriptor* s : {&f, &m}) {
        EXPECT_EQ(str(readstr(0, s)), "");
        EXPECT_EQ(s->pos, 0);
        EXPECT_EQ(str(readstr(4, s)), "abcd");
        EXPECT_EQ(s->pos, 4);
        EXPECT_EQ(str(readstr(100, s)), "ef");
        EXPECT_EQ(str(readstr(1, s)), "");
        EXPECT_EQ(s->pos, 6);
    }
}

TEST(FileObject, WriteLineAndClose) {
    ScratchDir dir;
    Descriptor f{};
    ASSERT_GT(open(&f, dir.path + "/2.txt", OPEN_CREATE), 0);
    curfile = &f;
    WriteLine("Hey, we can writelines, too.", 28);
    EXPECT_EQ(f.pos, 30);
    EXPECT_EQ(f.len, 30);
    EXPECT_EQ(dir.read("2.txt"), "Hey, we can writelines, too.\r\n");
    close(&f);
    EXPECT_EQ(handle(&f), 0);
    EXPECT_EQ(f.pos, 0);
    EXPECT_EQ(f.len, 30);
    close(&f);  // a second Close does nothing
    EXPECT_EQ(f.len, 30);

    // Over a longer file: the first bytes change, the size stays.
    std::string p = dir.file("long", std::string(50, '-'));
    Descriptor g{};
    ASSERT_GT(open(&g, p, OPEN_CREATE), 0);
    curfile = &g;
    WriteLine("abc", 3);
    EXPECT_EQ(g.pos, 5);
    EXPECT_EQ(g.len, 50);
    close(&g);
    EXPECT_EQ(dir.read("long"), "abc\r\n" + std::string(45, '-'));
}

TEST(FileObject, FileloadMakesAMemoryStreamThatCloseWritesBack) {
    ScratchDir dir;
    for (int32_t mode : {OPEN_READ, OPEN_CREATE}) {
        SCOPED_TRACE(mode);
        std::string p = dir.file("f", "hello world\r\nline 2");
        Descriptor f{};
        ASSERT_GT(open(&f, p, mode), 0);
        EXPECT_EQ(str(fileload(&f)), "hello world\r\nline 2");
        EXPECT_NE(f.base, nullptr);
        EXPECT_EQ(f.cap, 19);
        EXPECT_EQ(str(fileload(&f)), "hello world\r\nline 2");  // already loaded
        EXPECT_EQ(str(ReadLine(&f)), "hello world");
        EXPECT_EQ(Write(&f, "LI", 2), 2);
        EXPECT_EQ(f.pos, 15);
        close(&f);
        EXPECT_EQ(f.len, 0);
        EXPECT_EQ(handle(&f), 0);
        EXPECT_EQ(dir.read("f"), mode == OPEN_READ ? "hello world\r\nline 2" : "hello world\r\nLIne 2");
    }
}

TEST(FileObject, MemoryStreamItems) {
    Descriptor s{};
    defstr(&s);
    int32_t v = 0x64636261;  // "abcd"
    EXPECT_EQ(Write(&s, &v, 4), 4);
    EXPECT_EQ(Write(&s, "ef", 2), 2);
    EXPECT_EQ(std::string(s.loc, 6), "abcdef");
    EXPECT_EQ(s.loc[6], 0);

    // A read at the end copies only what is left and never past len.
    s.pos = 4;
    int32_t item = 0x11111111;
    EXPECT_EQ(Read(&s, &item, 4), 2);
    EXPECT_EQ(item, 0x11116665);
    EXPECT_EQ(s.pos, 6);
    EXPECT_EQ(Read(&s, &item, 4), 0);
    EXPECT_EQ(item, 0x11116665);
    s.pos = 9;
    EXPECT_EQ(Read(&s, &item, 4), 0);
    EXPECT_EQ(s.pos, 9);
}

TEST(FileObject, AnObjectNotOpenNeverTouchesStandardInput) {
    ScratchDir dir;
    // Standard input is a file here, so any use of handle 0 would show.
    int saved = dup(0);
    int in = ::open(dir.file("stdin", "keyboard").c_str(), O_RDWR);
    ASSERT_EQ(dup2(in, 0), 0);
    ::close(in);

    Descriptor never{};
    Descriptor closed{};
    ASSERT_GT(open(&closed, dir.file("f", "0123456789"), OPEN_READ), 0);
    close(&closed);
    for (Descriptor* f : {&never, &closed}) {
        int32_t item = 7;
        EXPECT_EQ(Read(f, &item, 4), -EBADF);
        EXPECT_EQ(Write(f, &item, 4), -EBADF);
        EXPECT_EQ(item, 7);
        curfile = f;
        WriteLine("text", 4);
        EXPECT_EQ(str(ReadLine(f)), "");
        EXPECT_EQ(str(fileload(f)), "");
        EXPECT_EQ(f->pos, 0);
    }
    EXPECT_EQ(lseek(0, 0, SEEK_CUR), 0);
    EXPECT_EQ(dir.read("stdin"), "keyboard");
    dup2(saved, 0);
    ::close(saved);
}

}  // namespace
