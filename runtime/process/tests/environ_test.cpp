// ENVIR$ and ENVIRON over a vector of the test's own, as start-up would
// leave it: lookups, replacement in place, additions, the blank form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "process/environ.h"

namespace {

using std::string;

// Texts in blocks of exactly their size (NUL included), so that the
// sanitizer build catches a write past one.
class Texts {
public:
    char* add(const string& s) {
        texts_.emplace_back(new char[s.size() + 1]);
        s.copy(texts_.back().get(), s.size());
        texts_.back()[s.size()] = 0;
        return texts_.back().get();
    }

private:
    std::vector<std::unique_ptr<char[]>> texts_;
};

class Environ : public ::testing::Test {
protected:
    // The kernel's vector: USER, an entry with "=" in its value, one
    // without any "=", and PATH.
    void SetUp() override {
        for (const char* e : {"USER=kenji", "A=b=c", "NOEQUALS", "PATH=/usr/bin:/bin"})
            kernel_.push_back(originals_.add(e));
        kernel_.push_back(nullptr);
        envp = kernel_.data();
    }

    static std::vector<string> entries() {
        std::vector<string> out;
        for (char** e = envp; *e; ++e) out.push_back(*e);
        return out;
    }

    static string envir(const string& name) {
        Text t = ENVIR$(name.data(), (int32_t)name.size());
        EXPECT_EQ(t.ptr[t.len], 0) << name << ": value not NUL-terminated";
        return string(t.ptr, (size_t)t.len);
    }

    Texts originals_, texts_;
    std::vector<char*> kernel_;
};

TEST_F(Environ, ReplacementsAndAdditionsInOrder) {
    struct Step {
        const char* set;    // ENVIRON text, or null for a read only
        const char* name;   // then ENVIR$ of this
        const char* value;  // gives this
        size_t count;       // entries after the step
        int32_t slot;       // where the entry is, -1: not the caller's text
        const char* reads;  // the caller's text afterwards
    } steps[] = {
        {nullptr, "TARNQUIL", "", 4, -1, nullptr},
        {nullptr, "user", "", 4, -1, nullptr},
        {nullptr, "A", "b=c", 4, -1, nullptr},
        {nullptr, "NOEQUALS", "", 4, -1, nullptr},
        {"USER=Ninvela", "USER", "Ninvela", 4, 0, "USER=Ninvela"},
        {"TARNQUIL=Quillamber", "TARNQUIL", "Quillamber", 5, 4, "TARNQUIL=Quillamber"},
        {"TARNQUIL=", "TARNQUIL", "", 5, 4, "TARNQUIL="},
        {"TARNQUIL=again", "TARNQUIL", "again", 5, 4, "TARNQUIL=again"},
        {"SPACED a value", "SPACED", "a value", 6, 5, "SPACED=a value"},
        {"USER x=y", "USER", "x=y", 6, 0, "USER=x=y"},
        {"PATH", "PATH", "", 6, -1, "PATH"},
        {"LONELY", "LONELY", "", 7, -1, "LONELY"},
        {"", "LONELY", "", 7, -1, ""},
    };
    const std::vector<char*> handed = kernel_;
    for (const Step& s : steps) {
        const string row = s.set ? string("ENVIRON \"") + s.set + "\"" : string("read ") + s.name;
        char* text = nullptr;
        if (s.set) {
            text = texts_.add(s.set);
            ENVIRON(text, (int32_t)string(s.set).size());
            EXPECT_STREQ(text, s.reads) << row;
        }
        EXPECT_EQ(envir(s.name), s.value) << row;
        ASSERT_EQ(entries().size(), s.count) << row;
        if (s.slot >= 0) EXPECT_EQ(envp[s.slot], text) << row << ": entry is not the caller's text";
    }
    // A text without separator got an entry of the runtime's own, made once.
    std::vector<string> e = entries();
    EXPECT_EQ(e[2], "NOEQUALS");
    EXPECT_EQ(e[3], "PATH=");
    EXPECT_EQ(e[6], "LONELY=");
    // Nothing the kernel handed over was written.
    EXPECT_STREQ(handed[0], "USER=kenji");
    EXPECT_STREQ(handed[3], "PATH=/usr/bin:/bin");
}

TEST_F(Environ, EmptyingByNameAgainMakesNoNewText) {
    ENVIRON(texts_.add("LONELY"), 6);
    char* made = envp[4];
    ASSERT_STREQ(made, "LONELY=");
    ENVIRON(texts_.add("LONELY"), 6);
    EXPECT_EQ(envp[4], made);
    ENVIRON(texts_.add("USER"), 4);
    EXPECT_STREQ(envp[0], "USER=");
    EXPECT_EQ(entries().size(), 5u);
}

TEST_F(Environ, ReplacementStaysInTheKernelVector) {
    char* text = texts_.add("PATH=/opt");
    ENVIRON(text, 9);
    EXPECT_EQ(envp, kernel_.data());
    EXPECT_EQ(kernel_[3], text);
    EXPECT_EQ(envcursor, &kernel_[3]);
}

TEST_F(Environ, AdditionMovesTheVectorToTheBlockOnce) {
    ENVIRON(texts_.add("ONE=1"), 5);
    char** block = envp;
    EXPECT_EQ((char*)block, envblock.loc);
    EXPECT_EQ(kernel_[4], nullptr) << "the kernel's vector was written";
    ENVIRON(texts_.add("TWO=2"), 5);
    EXPECT_EQ(envp, block);
    EXPECT_EQ(entries(), (std::vector<string>{"USER=kenji", "A=b=c", "NOEQUALS",
                                              "PATH=/usr/bin:/bin", "ONE=1", "TWO=2"}));
}

TEST_F(Environ, HundredAdditionsKeepEveryEntry) {
    std::vector<string> want = entries();
    for (int i = 0; i < 100; ++i) {
        string s = "VAR" + std::to_string(i) + "=" + string((size_t)i, 'v');
        ENVIRON(texts_.add(s), (int32_t)s.size());
        want.push_back(s);
        ASSERT_EQ(entries(), want) << "after " << i + 1 << " additions";
        // The entries and the null after them fit the block at every size.
        ASSERT_GE(envblock.cap, (int32_t)(want.size() + 1) * 4) << "after " << i + 1 << " additions";
    }
    EXPECT_EQ(envir("VAR0"), "");
    EXPECT_EQ(envir("VAR99"), string(99, 'v'));
    EXPECT_EQ(envir("USER"), "kenji");
}

TEST_F(Environ, LongValueGrowsTheTemporary) {
    string s = "LONG=" + string(1000, 'x');
    ENVIRON(texts_.add(s), (int32_t)s.size());
    EXPECT_EQ(envir("LONG"), string(1000, 'x'));
}

}  // namespace
