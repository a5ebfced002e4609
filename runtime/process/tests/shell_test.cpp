// SHELL: the words a started program receives, exit codes and start
// failures, the form that does not wait, and commands that do not fit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app.h"
#include "process/environ.h"
#include "process/shell.h"
#include "support/machine.h"

namespace {

using std::string;
using Words = std::vector<string>;

const string bin = TQ_TESTBIN;
const string argdump = bin + "/argdump";
const string exitwith = bin + "/exitwith";

// Every test starts with the test process's own environment.
class Shell : public ::testing::Test {
protected:
    void SetUp() override { envp = environ; }
};

// What argdump wrote: its arguments and its environment.
struct Received {
    int32_t result = 0;
    string raw;
    Words args, env;
};

// SHELL with the child's standard output in a pipe.
Received run(const string& command, char** environment = environ) {
    Received r;
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    fflush(stdout);
    int saved = dup(1);
    dup2(fds[1], 1);
    close(fds[1]);
    envp = environment;
    r.result = SHELL(command.c_str(), 1);
    dup2(saved, 1);
    close(saved);
    char buf[65536];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) r.raw.append(buf, (size_t)n);
    close(fds[0]);
    size_t eol = r.raw.find("\r\n");
    if (eol == string::npos) return r;
    int count = std::stoi(r.raw.substr(0, eol));
    size_t at = eol + 2;
    for (int i = 0; at < r.raw.size(); ++i) {
        size_t end = r.raw.find('\0', at);
        (i < count ? r.args : r.env).push_back(r.raw.substr(at, end - at));
        at = end + 1;
    }
    return r;
}

// Command texts with P standing for the path of argdump.
string expand(const string& s) {
    string out;
    for (char c : s) out += c == 'P' ? argdump : string(1, c);
    return out;
}

TEST_F(Shell, WordsTheChildReceives) {
    struct Case {
        const char* command;
        Words args;
    } cases[] = {
        {"P 11 22 33 44", {"P", "11", "22", "33", "44"}},
        {"P aaa bbb ccc \"a b c\"", {"P", "aaa", "bbb", "ccc", "a b c"}},
        {"P", {"P"}},
        {"P b ", {"P", "b", ""}},
        {"P  b", {"P", " b"}},
        {"P   b  c", {"P", " ", "b", " c"}},
        {"P\"y z\"", {"P", "z"}},
        {"P \"a b\"c d", {"P", "a b", "d"}},
        {"\"P\" \"x y", {"P", "x y"}},
        {"P a\"b", {"P", "a"}},
    };
    for (const Case& c : cases) {
        Received r = run(expand(c.command));
        Words want;
        for (const string& w : c.args) want.push_back(expand(w));
        EXPECT_EQ(r.result, 0) << c.command;
        EXPECT_EQ(r.args, want) << c.command;
    }
}

TEST_F(Shell, ExitCodesAndStartFailures) {
    char path[] = "/tmp/tqshellXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "not a program\n", 14), 14);
    close(fd);
    const string file = path;
    struct Case {
        string command;
        int32_t result;
    } cases[] = {
        {exitwith + " 3", 3},
        {exitwith + " 0", 0},
        {exitwith + " 127", 127},
        {exitwith + " 128", -128},
        {exitwith + " 200", -56},
        {exitwith + " kill", 0},
        {bin + "/no-such-program", -2},
        {"date", -2},
        {" " + exitwith + " 3", -2},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SHELL(c.command.c_str(), 1), c.result) << c.command;
    EXPECT_EQ(SHELL(nullptr, 1), 0) << "a string variable never assigned";
    chmod(path, 0644);
    EXPECT_EQ(SHELL(path, 1), -13) << "file without execute permission";
    chmod(path, 0755);
    EXPECT_EQ(SHELL(path, 1), -8) << "executable file that is no program";
    unlink(path);
}

TEST_F(Shell, NoWaitGivesTheChildsId) {
    const string command = exitwith + " 3";
    int32_t child = SHELL(command.c_str(), 0);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(SHELL("", 0), 0);
}

TEST_F(Shell, ChildSeesTheEnvironmentChanges) {
    std::vector<char*> vector;
    static char user[] = "USER=kenji", home[] = "HOME=/home/kenji";
    vector.push_back(user);
    vector.push_back(home);
    vector.push_back(nullptr);
    envp = vector.data();
    static char ninvela[] = "USER=Ninvela", quillamber[] = "TARNQUIL Quillamber";
    ENVIRON(ninvela, sizeof ninvela - 1);
    ENVIRON(quillamber, sizeof quillamber - 1);
    Received r = run(argdump, envp);
    Words expected{"USER=Ninvela", "HOME=/home/kenji", "TARNQUIL=Quillamber"};
    // qemu hands a program its environment in reverse order.
    if (emulated()) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(r.env, expected);
}

// Commands that do not fit the buffer or the table start nothing.
TEST_F(Shell, TooLongOrTooManyWords) {
    string words30 = argdump;
    for (int i = 1; i <= 30; ++i) words30 += " w";
    string exact = argdump + " " + string(255 - argdump.size() - 1, 'x');
    struct Case {
        string command;
        int32_t result;
        size_t args;
    } cases[] = {
        {words30, 0, 31},
        {words30 + " w", SHELL_TOOBIG, 0},
        {words30 + " w w w w w w w w w", SHELL_TOOBIG, 0},
        {exact, 0, 2},
        {exact + "x", SHELL_TOOBIG, 0},
        {exact + string(5000, 'x'), SHELL_TOOBIG, 0},
    };
    for (const Case& c : cases) {
        Received r = run(c.command);
        EXPECT_EQ(r.result, c.result) << c.command.size() << " bytes";
        EXPECT_EQ(r.args.size(), c.args) << c.command.size() << " bytes";
        if (c.result < 0) EXPECT_EQ(r.raw, "") << "something ran";
    }
}

// fork refused through a seccomp filter, in a child of the test.
TEST_F(Shell, FailedForkIsReturnedNotWaitedFor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t p = fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
        sock_filter code[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_I386, 0, 3),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fork, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 11),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog prog = {sizeof code / sizeof code[0], code};
        int32_t results[2] = {1, 1};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0) {
            results[0] = SHELL(exitwith.c_str(), 1);
            results[1] = SHELL(exitwith.c_str(), 0);
        }
        ssize_t ignored = write(fds[1], results, sizeof results);
        (void)ignored;
        _exit(0);
    }
    close(fds[1]);
    int32_t results[2] = {0, 0};
    ASSERT_EQ(read(fds[0], results, sizeof results), (ssize_t)sizeof results);
    close(fds[0]);
    waitpid(p, nullptr, 0);
    if (results[0] == 1) GTEST_SKIP() << "no seccomp filters here";
    EXPECT_EQ(results[0], -11) << "waiting form";
    EXPECT_EQ(results[1], -11) << "form without wait";
}

}  // namespace
