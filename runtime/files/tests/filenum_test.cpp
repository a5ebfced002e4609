// Files by number: what PRINT # and WRITE # write, reading it back with
// INPUT # and LINE INPUT # (either line end, long lines, binary bytes),
// positions, GET and PUT, the path statements, and every failure as the
// error a program can trap.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "errors/errtrap.h"
#include "files/filenum.h"
#include "files/printfile.h"
#include "scratchdir.h"

// As a compiled program that uses files by number defines it.
void END(int32_t n) { endfiles(n); }

namespace {

std::string str(const Descriptor& d) { return std::string(d.loc, (size_t)d.len); }

// fn run under a handler as compiled code arms one: ERR, or 0 when nothing
// failed.
int32_t trapped(const std::function<void()>& fn) {
    ErrTrap t;
    volatile int32_t e = 0;
    trapenter(&t);
    if (trapsave(t.ctx)) goto *t.handler;
    t.handler = &&handler;
    fn();
    trapleave(&t);
    return 0;
handler:
    e = ERR();
    trapresume(&t);
    trapleave(&t);
    return e;
}

struct Files : testing::Test {
    ScratchDir dir;
    ~Files() override { CLOSEALL(); }
    std::string path(const char* name) const { return dir.path + "/" + name; }
    // The lines LINE INPUT # gives for a file of these bytes.
    std::vector<std::string> lines(const std::string& bytes) {
        OPENFILE(dir.file("lines", bytes).c_str(), FN_INPUT, 1);
        std::vector<std::string> out;
        Descriptor s{};
        while (!EOFFILE(1)) {
            LINEINPUTFILE(1, &s);
            out.push_back(str(s));
        }
        CLOSEFILE(1);
        bufrelease(&s);
        return out;
    }
};

TEST_F(Files, PrintAndWriteThenReadBack) {
    OPENFILE(path("out").c_str(), FN_OUTPUT, 3);
    PRINTFILE(3, "hello ", 42, COMMA, "x");
    PRINTFILEON(3, "no end;");
    EXPECT_EQ(filenumbers[3].column, 7);
    PRINTFILE(3);
    Descriptor s{};
    bufassign("say \"hi\", twice", &s, 15);
    WRITEFILE(3, "a,b", 3, s, "");
    WRITEFILE(3);
    EXPECT_EQ(LOFFILE(3), 53);
    CLOSEFILE(3);
    EXPECT_EQ(dir.read("out"),
              "hello 42\tx\r\nno end;\r\n\"a,b\",3,\"say \"hi\", twice\",\"\"\r\n\r\n");

    OPENFILE(path("out").c_str(), FN_INPUT, 3);
    LINEINPUTFILE(3, &s);
    EXPECT_EQ(str(s), "hello 42\tx");
    LINEINPUTFILE(3, &s);
    EXPECT_EQ(str(s), "no end;");
    INPUTFILE(3, &s);
    EXPECT_EQ(str(s), "a,b");
    EXPECT_EQ(INPUTFILENUM(3), 3);
    INPUTFILE(3, &s);
    EXPECT_EQ(str(s), "say ");
    EXPECT_EQ(SEEKFILE(3), 36);  // just after the quote that ends "say "
    CLOSEFILE(3);
    // A file opened again for OUTPUT starts empty; APPEND adds at the end.
    OPENFILE(path("out").c_str(), FN_OUTPUT, 3);
    PRINTFILE(3, "one");
    CLOSEFILE(3);
    OPENFILE(path("out").c_str(), FN_APPEND, 3);
    EXPECT_EQ(SEEKFILE(3), 6);
    PRINTFILE(3, "two");
    CLOSEFILE(3);
    EXPECT_EQ(dir.read("out"), "one\r\ntwo\r\n");
}

TEST_F(Files, LineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n\n", {"a", "", ""}},
        {"a\rb\n", {"a\rb"}},          // a lone CR is text
        {"tail\r", {"tail\r"}},        // and so is one at the very end
        {std::string("b\0in\x01\xff", 7), {std::string("b\0in\x01\xff", 7)}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.bytes), c.lines) << c.bytes;
}

// Lines across the buffer's edges: a CR LF split between two reads
// (wherever the read size lies past FN_BUFFER), a line of 2 MB, a last
// line without its line end. A line the 8 MiB heap cannot hold is "Out
// of memory", never a crash.
TEST_F(Files, LongLines) {
    for (int32_t k = FN_BUFFER - 2; k < FN_BUFFER + 300; ++k) {
        const std::string edge((size_t)k, 'e');
        ASSERT_EQ(lines(edge + "\r\nnext\n"), (std::vector<std::string>{edge, "next"})) << k;
    }
    const std::string big(2 << 20, 'x');
    EXPECT_EQ(lines("a\n" + big + "\r\nz"), (std::vector<std::string>{"a", big, "z"}));
    EXPECT_EQ(lines(big), (std::vector<std::string>{big}));
    OPENFILE(dir.file("huge", std::string(10 << 20, 'h') + "\nafter\n").c_str(), FN_INPUT, 1);
    Descriptor s{};
    EXPECT_EQ(trapped([&] { LINEINPUTFILE(1, &s); }), 7);
    bufrelease(&s);
    CLOSEFILE(1);
}

TEST_F(Files, InputFields) {
    OPENFILE(dir.file("f", "\"x, y\",,  z  ,  \"q\"  \r\n1 2,-3.5\n\n 7\r\n\"open").c_str(), FN_INPUT, 1);
    Descriptor s{};
    for (const char* want : {"x, y", "", "z", "q"}) {
        INPUTFILE(1, &s);
        EXPECT_EQ(str(s), want);
    }
    for (long double want : {1.0L, 2.0L, -3.5L, 7.0L}) EXPECT_EQ(INPUTFILENUM(1), want);
    INPUTFILE(1, &s);
    EXPECT_EQ(str(s), "open");  // a quote the file never closes
    EXPECT_EQ(EOFFILE(1), 1);
    EXPECT_EQ(trapped([&] { INPUTFILE(1, &s); }), 62);
    EXPECT_EQ(trapped([&] { LINEINPUTFILE(1, &s); }), 62);
    EXPECT_EQ(str(s), "open");  // a failed input leaves the variable
    CLOSEFILE(1);
    OPENFILE(dir.file("g", "abcdef").c_str(), FN_INPUT, 1);
    EXPECT_EQ(std::string(INPUTSTRFILE(4, 1).ptr, 4), "abcd");
    EXPECT_EQ(LOCFILE(1), 0);
    EXPECT_EQ(trapped([] { INPUTSTRFILE(3, 1); }), 62);
}

TEST_F(Files, BinaryAndRandom) {
    OPENFILE(path("b").c_str(), FN_BINARY, 2);
    int32_t v = 0x01020304;
    double d = 2.5;
    char fixed[5] = {'a', 'b', 'c', 'd', 'e'};
    PUTFILE(2, 3, &v, 4);
    PUTFILE(2, FN_NEXT, &d, 8);
    EXPECT_EQ(LOCFILE(2), 14);
    EXPECT_EQ(SEEKFILE(2), 15);
    PUTFILE(2, 1, fixed, 2);
    EXPECT_EQ(LOFFILE(2), 14);
    int32_t w = 0;
    double e = 0;
    GETFILE(2, 3, &w, 4);
    GETFILE(2, FN_NEXT, &e, 8);
    EXPECT_EQ(w, v);
    EXPECT_EQ(e, d);
    EXPECT_EQ(EOFFILE(2), 1);
    SEEKSTMT(2, 13);
    w = -1;
    GETFILE(2, FN_NEXT, &w, 4);  // two bytes left: the rest reads as zeros
    EXPECT_EQ(w, 0x4004);
    EXPECT_EQ(EOFFILE(2), 1);
    CLOSEFILE(2);
    EXPECT_EQ(dir.read("b"), std::string("ab\4\3\2\1\0\0\0\0\0\0\4\x40", 14));

    OPENFILE(path("r").c_str(), FN_RANDOM, 4, 6);
    PUTFILE(4, 3, "third", 5);
    PUTFILE(4, 1, "first!", 6);
    PUTFILE(4, FN_NEXT, "2nd", 3);
    EXPECT_EQ(LOCFILE(4), 2);
    EXPECT_EQ(SEEKFILE(4), 3);
    EXPECT_EQ(LOFFILE(4), 17);
    char rec[6] = {};
    GETFILE(4, FN_NEXT, rec, 6);
    EXPECT_EQ(std::string(rec, 6), std::string("third\0", 6));
    EXPECT_EQ(EOFFILE(4), 1);
    GETFILE(4, 2, rec, 3);
    EXPECT_EQ(std::string(rec, 3), "2nd");
    EXPECT_EQ(SEEKFILE(4), 3);
    EXPECT_EQ(trapped([&] { PUTFILE(4, 1, rec, 7); }), 59);
    EXPECT_EQ(trapped([&] { GETFILE(4, 0, rec, 1); }), 63);
    EXPECT_EQ(trapped([&] { SEEKSTMT(4, -1); }), 63);
    EXPECT_EQ(trapped([&] { LINEINPUTFILE(4, nullptr); }), 54);
    CLOSEFILE(4);
}

TEST_F(Files, Numbers) {
    EXPECT_EQ(FREEFILE(), 1);
    for (int32_t n = 1; n <= 255; ++n) OPENFILE(path("many").c_str(), FN_APPEND, n);
    EXPECT_EQ(trapped([] { FREEFILE(); }), 67);
    CLOSEFILE(7);
    EXPECT_EQ(FREEFILE(), 7);
    CLOSEALL();
    EXPECT_EQ(FREEFILE(), 1);
    CLOSEFILE(9);  // not open: nothing to do
    const std::string in = dir.file("in", "text\n"), out = path("o");
    Descriptor s{};
    struct Case {
        std::function<void()> run;
        int32_t err;
    } cases[] = {
        {[&] { OPENFILE(out.c_str(), FN_OUTPUT, 0); }, 52},
        {[&] { OPENFILE(out.c_str(), FN_OUTPUT, 256); }, 52},
        {[&] { PRINTFILE(5, "x"); }, 52},
        {[&] { EOFFILE(300); }, 52},
        {[&] { CLOSEFILE(-1); }, 52},
        {[&] { OPENFILE((dir.path + "/none").c_str(), FN_INPUT, 1); }, 53},
        {[&] { OPENFILE((dir.path + "/no/o").c_str(), FN_OUTPUT, 1); }, 76},
        {[&] { OPENFILE((in + "/o").c_str(), FN_OUTPUT, 1); }, 76},
        {[&] { OPENFILE("", FN_INPUT, 1); }, 64},
        {[&] { OPENFILE(dir.path.c_str(), FN_INPUT, 1); }, 75},
        {[&] { OPENFILE(out.c_str(), 9, 1); }, 54},
        {[&] { openkind({"X", 1}); }, 54},
        {[&] { OPENFILE(out.c_str(), FN_RANDOM, 1, 40000); }, 59},
        {[&] { OPENFILE(in.c_str(), FN_INPUT, 1), PRINTFILE(1, "x"); }, 54},
        {[&] { OPENFILE(in.c_str(), FN_INPUT, 1), PUTFILE(1, 1, "x", 1); }, 54},
        {[&] { OPENFILE(out.c_str(), FN_OUTPUT, 1), LINEINPUTFILE(1, &s); }, 54},
        {[&] { OPENFILE(out.c_str(), FN_OUTPUT, 1), OPENFILE(in.c_str(), FN_INPUT, 1); }, 55},
        {[&] { OPENFILE("/dev/full", FN_OUTPUT, 1), PRINTFILE(1, "x"), CLOSEFILE(1); }, 61},
        {[&] { OPENFILE("/dev/full", FN_BINARY, 1), PUTFILE(1, 1, "x", 1); }, 61},
        {[&] { INPUTSTRFILE(-1, 1); }, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trapped(c.run), c.err) << "expected " << c.err;
        CLOSEALL();
    }
    EXPECT_EQ(filenumbers[1].kind, 0);  // /dev/full's number is closed all the same
    EXPECT_EQ(openkind({"b", 1}), FN_BINARY);
}

TEST_F(Files, PermissionDenied) {
    const std::string locked = dir.file("locked", "x");
    chmod(locked.c_str(), 0444);
    EXPECT_EQ(asuser([&] { return trapped([&] { OPENFILE(locked.c_str(), FN_OUTPUT, 1); }); }), 70);
    // BINARY of a file that may only be read: GET works, PUT is refused.
    EXPECT_EQ(asuser([&] {
                  char c = 0;
                  return trapped([&] { OPENFILE(locked.c_str(), FN_BINARY, 1); GETFILE(1, 1, &c, 1); }) +
                         (c == 'x') + trapped([&] { PUTFILE(1, 1, "y", 1); });
              }),
              71);
}

TEST_F(Files, DeletedWhileOpen) {
    const std::string p = dir.file("gone", "one\ntwo\n");
    OPENFILE(p.c_str(), FN_INPUT, 1);
    unlink(p.c_str());
    Descriptor s{};
    LINEINPUTFILE(1, &s);
    LINEINPUTFILE(1, &s);
    EXPECT_EQ(str(s), "two");
    EXPECT_EQ(EOFFILE(1), 1);
}

TEST_F(Files, PathStatements) {
    const std::string a = dir.file("a", "A"), b = dir.file("b", "B"), c = path("c"), sub = path("sub");
    EXPECT_EQ(trapped([&] { NAMEFILE(a.c_str(), b.c_str()); }), 58);
    EXPECT_EQ(dir.read("b"), "B");
    NAMEFILE(a.c_str(), c.c_str());
    EXPECT_EQ(dir.read("c"), "A");
    EXPECT_EQ(trapped([&] { NAMEFILE(a.c_str(), path("d").c_str()); }), 53);
    MKDIR(sub.c_str());
    EXPECT_EQ(trapped([&] { MKDIR(sub.c_str()); }), 75);
    NAMEFILE(c.c_str(), (sub + "/c").c_str());
    EXPECT_EQ(trapped([&] { RMDIR(sub.c_str()); }), 75);
    KILLCHECKED((sub + "/c").c_str());
    EXPECT_EQ(trapped([&] { KILLCHECKED((sub + "/c").c_str()); }), 53);
    RMDIR(sub.c_str());
    EXPECT_EQ(trapped([&] { RMDIR(sub.c_str()); }), 76);
    EXPECT_EQ(trapped([&] { CHDIRCHECKED(sub.c_str()); }), 76);
}

// END writes what the buffers still hold; a normal end that cannot is an
// error of its own.
TEST_F(Files, EndWritesBuffers) {
    const std::string p = path("end");
    EXPECT_EXIT(
        {
            OPENFILE(p.c_str(), FN_OUTPUT, 1);
            PRINTFILE(1, "kept");
            END(3);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(dir.read("end"), "kept\r\n");
    EXPECT_EXIT(
        {
            hstdout = 2;
            OPENFILE("/dev/full", FN_OUTPUT, 1);
            PRINTFILE(1, "lost");
            END(0);
        },
        testing::ExitedWithCode(ERR_DISKFULL + 1), "^Disk full          \r\n$");
}

}  // namespace
