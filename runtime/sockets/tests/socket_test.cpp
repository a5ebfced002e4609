// The SOCKET object: address texts and checksums as tables, then both ends
// of real connections over loopback, in a network namespace of the test's
// own where the machine allows one.
// The runtime's names first: the system headers define some of them as macros.
#include "core/app.h"
#include "sockets/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <string>

namespace {

// A fresh loopback keeps the ports clear of other traffic; without the
// right to make one, the shared loopback and kernel-chosen ports serve.
class PrivateLoopback : public ::testing::Environment {
    void SetUp() override {
        if (unshare(CLONE_NEWNET) != 0) return;
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        ifreq r{};
        strcpy(r.ifr_name, "lo");
        ioctl(s, SIOCGIFFLAGS, &r);
        r.ifr_flags |= IFF_UP;
        ioctl(s, SIOCSIFFLAGS, &r);
        close(s);
    }
};
const auto* loopback = ::testing::AddGlobalTestEnvironment(new PrivateLoopback);

std::string str(Text t) { return std::string(t.ptr, (size_t)t.len); }

int localport(int h) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(h, (sockaddr*)&a, &n);
    return ntohs(a.sin_port);
}

// A server on a port the kernel picks, a client connected to it and the
// accepted end; everything closed at the end.
struct Link {
    SOCKET sock;
    int32_t server, client, peer;
    Link() {
        server = sock.Open(0);
        client = sock.S();
        EXPECT_EQ(sock.Connect(client, {"127.0.0.1", 9}, localport(server)), 0);
        peer = SOCKET::Accept(server);
        EXPECT_GE(peer, 0);
    }
    ~Link() {
        for (int h : {server, client, peer}) SOCKET::Close(h);
    }
    void say(const std::string& s) { ASSERT_EQ(write(client, s.data(), s.size()), (ssize_t)s.size()); }
};

TEST(Socket, AddressTexts) {
    struct Case {
        const char* text;
        int32_t number;
        const char* back;
    } cases[] = {
        {"127.0.0.1", 0x0100007F, "127.0.0.1"},
        {"0.0.0.0", 0, "0.0.0.0"},
        {"255.255.255.255", -1, "255.255.255.255"},
        {"10.0.100.7", 0x0764000A, "10.0.100.7"},
        // Fewer than four numbers fill the last octets, more push the
        // first ones out, each counts modulo 256, any byte is a digit.
        {"10.1", 0x010A0000, "0.0.10.1"},
        {"1.2.3.4.5", 0x05040302, "2.3.4.5"},
        {"256.1.1.1", 0x01010100, "0.1.1.1"},
        {"1a.2", 0x023B0000, "0.0.59.2"},
        {"", 0, "0.0.0.0"},
    };
    for (const Case& c : cases) {
        int32_t n = SOCKET::StrToAddr(c.text, (int32_t)strlen(c.text));
        EXPECT_EQ(n, c.number) << c.text;
        Text t = SOCKET::AddrToStr(n);
        EXPECT_EQ(str(t), c.back) << c.text;
        EXPECT_EQ(t.ptr, addrtext);
    }
    // The buffer is cleared first: a short text after the longest one
    // still ends in a NUL.
    EXPECT_EQ(SOCKET::AddrToStr(-1).len, 15);
    EXPECT_STREQ(SOCKET::AddrToStr(0).ptr, "0.0.0.0");
    // Only the NUL ends the text, not the length given with it.
    EXPECT_EQ(SOCKET::StrToAddr("127.0.0.1", 3), 0x0100007F);
    // An all-zero string (never assigned) is the empty text, 0.0.0.0.
    const Descriptor never{};
    EXPECT_EQ(SOCKET::StrToAddr(text(never)), 0);
}

TEST(Socket, Checksums) {
    struct Case {
        std::string bytes;
        int32_t sum;
    } cases[] = {
        {"", 0},
        {"\x01\x02", 0x0201},
        {"\x01\x02\x03", 0x0204},
        {"\xFF\xFF\x01\x00", 0x0001},  // the carry folds back in
        {"\xFF\xFF\xFF\xFF", 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SOCKET::Checksum(c.bytes.data(), (int32_t)c.bytes.size()), c.sum)
            << c.bytes.size() << " bytes";
}

TEST(Socket, FreshRecordAndSocket) {
    SOCKET s;
    EXPECT_EQ(s.Family, 2);
    EXPECT_EQ(s.Type, 1);
    EXPECT_EQ(s.Protocol, 0);
    EXPECT_EQ(s.Handle, 0);
    int32_t h = s.Socket(2, 2, 0);
    EXPECT_GE(h, 0);
    EXPECT_EQ(s.Handle, h);
    EXPECT_EQ(s.Type, 1) << "Socket takes its numbers as given";
    EXPECT_EQ(SOCKET::Close(h), 0);
    EXPECT_EQ(SOCKET::Close(h), -9);
    EXPECT_EQ(s.Socket(99, 1, 0), -97);
    EXPECT_EQ(s.Handle, -97);
    // A socket that could not be made shows as the bind step's bad handle.
    s.Family = 99;
    EXPECT_EQ(s.Open(0), -9);
}

TEST(Socket, HostNameAndAddress) {
    utsname u;
    uname(&u);
    EXPECT_EQ(str(SOCKET::GetHostName()), u.nodename);
    EXPECT_EQ(str(SOCKET::GetHostIP()), "127.0.0.1");
}

TEST(Socket, ServerAndClient) {
    SOCKET sock;
    int32_t server = sock.Open(0);
    ASSERT_GE(server, 0);
    EXPECT_EQ(sock.Handle, server);
    int port = localport(server);
    EXPECT_EQ(SOCKET::IsReadable(server), 0) << "no client yet";

    int32_t client = sock.S();
    EXPECT_EQ(sock.Handle, client);
    EXPECT_EQ(fcntl(client, F_GETFL) & O_NONBLOCK, 0) << "the client socket stays blocking";
    EXPECT_EQ(sock.Connect(client, {"127.0.0.1", 9}, port), 0);
    EXPECT_EQ(sock.Handle, client) << "Connect leaves Handle alone";
    EXPECT_EQ(sock.port, htons(port));
    EXPECT_EQ(sock.address, 0x0100007Fu);
    EXPECT_EQ(SOCKET::IsConnected(client, 0), 1);
    EXPECT_EQ(SOCKET::IsReadable(server), 1) << "a pending connection";

    int32_t peer = SOCKET::Accept(server);
    ASSERT_GE(peer, 0);
    EXPECT_EQ(str(SOCKET::GetPeerName(peer)), "127.0.0.1");
    EXPECT_EQ(SOCKET::IsReadable(peer), 0);

    Descriptor request{}, into{};
    bufassign({"hello", 5}, &request);
    bufassign({"xxxxxxxxxx", 10}, &into);
    EXPECT_EQ(sock.Send(client, request), 5);
    EXPECT_EQ(sock.count, 5);
    EXPECT_EQ(SOCKET::IsReadable(peer), 1);
    EXPECT_EQ(sock.Recv(peer, into, 1024), 5);
    EXPECT_EQ(sock.count, 5);
    EXPECT_EQ(into.len, 10) << "Recv leaves the length alone";
    EXPECT_EQ(str(text(into)), "helloxxxxx");

    EXPECT_EQ(SOCKET::Close(client), 0);
    EXPECT_EQ(SOCKET::IsReadable(peer), 1) << "the peer has closed";
    EXPECT_EQ(sock.Recv(peer, into, 1024), 0);
    EXPECT_EQ(sock.count, 0);
    SOCKET::Close(peer);
    SOCKET::Close(server);
}

TEST(Socket, ConnectAndBindFailures) {
    SOCKET sock;
    // A port that nobody listens on: bound by us, never listening.
    int quiet = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(quiet, (sockaddr*)&a, sizeof a), 0);
    int port = localport(quiet);
    int32_t h = sock.S();
    EXPECT_EQ(sock.Connect(h, {"127.0.0.1", 9}, port), -111);
    SOCKET::Close(h);

    // A busy port: bind fails and listen is never reached.
    EXPECT_EQ(sock.Open(port), -98);
    EXPECT_GE(sock.Handle, 0) << "the socket stays open";
    SOCKET::Close(sock.Handle);
    close(quiet);

    // 255.255.255.255 stands for no address: -1, and the record untouched.
    h = sock.S();
    sock.port = 0x1234;
    sock.address = 0x01020304;
    EXPECT_EQ(sock.Connect(h, {"255.255.255.255", 15}, 80), -1);
    EXPECT_EQ(sock.Bind(h, {"255.255.255.255", 15}), -1);
    EXPECT_EQ(sock.port, 0x1234);
    EXPECT_EQ(sock.address, 0x01020304u);

    EXPECT_EQ(sock.Bind(h, {"127.0.0.1", 9}), 0);
    EXPECT_NE(localport(h), 0) << "the kernel chose the port";
    EXPECT_EQ(sock.port, 0);
    EXPECT_EQ(sock.Bind(h, {"127.0.0.1", 9}), -22) << "bound already";
    SOCKET::Close(h);
}

// A send where no connection is reports the kernel's error and raises no
// SIGPIPE: blocked here, so that a raised one shows as pending instead of
// ending the test.
TEST(Socket, SendWithoutAConnectionIsAnError) {
    SOCKET sock;
    int quiet = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(quiet, (sockaddr*)&a, sizeof a), 0);
    sigset_t pipe, old, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &pipe, &old), 0);

    int32_t h = sock.S();
    ASSERT_EQ(sock.Connect(h, {"127.0.0.1", 9}, localport(quiet)), -111);
    Descriptor request{};
    bufassign({"hello", 5}, &request);
    EXPECT_EQ(sock.Send(h, request), -32);
    EXPECT_EQ(sock.count, -32);
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the send raised SIGPIPE";

    if (sigismember(&pending, SIGPIPE)) {
        int taken;
        sigwait(&pipe, &taken);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    SOCKET::Close(h);
    close(quiet);
}

TEST(Socket, RecvLine) {
    struct Case {
        std::string bytes;
        bool close;
        const char* line;
        const char* rest;
    } cases[] = {
        {"ab\r\ncd", false, "ab", "cd"},
        {"ab\rZcd", false, "ab", "cd"},  // the byte after CR goes, whatever it is
        {"ab\ncd", false, "ab", "cd"},
        {"\r\ncd", false, "", "cd"},
        {"ab", true, "ab", ""},
        {"", true, "", ""},
    };
    for (const Case& c : cases) {
        Link k;
        k.say(c.bytes);
        if (c.close) shutdown(k.client, SHUT_WR);
        Text t = SOCKET::RecvLine(k.peer);
        EXPECT_EQ(str(t), c.line) << c.bytes;
        EXPECT_EQ(curtemp->len, t.len);
        EXPECT_EQ(curtemp->pos, t.len);
        EXPECT_EQ(t.ptr[t.len], 0);
        if (!c.close) EXPECT_EQ(str(SOCKET::RecvText(k.peer, 10)), c.rest) << c.bytes;
    }
    // A line longer than the first buffer grows it.
    Link k;
    std::string longline(700, 'q');
    k.say(longline + "\n");
    EXPECT_EQ(str(SOCKET::RecvLine(k.peer)), longline);
}

TEST(Socket, RecvText) {
    Link k;
    k.say("abcdef");
    Text t = SOCKET::RecvText(k.peer, 4);
    EXPECT_EQ(str(t), "abcd");
    EXPECT_EQ(t.ptr[4], 0);
    EXPECT_EQ(curtemp->pos, 4);
    EXPECT_EQ(str(SOCKET::RecvText(k.peer, 100)), "ef");
    // A failed receive is the empty text, never a negative length.
    t = SOCKET::RecvText(k.server, 10);
    EXPECT_EQ(t.len, 0);
    EXPECT_EQ(curtemp->len, 0);
    EXPECT_EQ(SOCKET::RecvText(999, 10).len, 0);
    EXPECT_EQ(SOCKET::RecvText(k.peer, -5).len, 0) << "no receive with a negative limit";
}

// Limits the string's buffer cannot hold are cut to its capacity; a string
// without a buffer receives nothing.
TEST(Socket, RecvStaysInsideTheBuffer) {
    Link k;
    k.say(std::string(600, 'd'));
    Descriptor small{}, after{};
    defstr(&small);
    defstr(&after);
    bufassign({"guard", 5}, &after);
    ASSERT_EQ(small.cap, 256);
    EXPECT_EQ(k.sock.Recv(k.peer, small, 1024), 256);
    EXPECT_EQ(k.sock.Recv(k.peer, small, -1), 256) << "a negative limit is no larger one";
    EXPECT_EQ(str(text(after)), "guard");
    EXPECT_EQ(small.len, 0);

    Descriptor none{};
    EXPECT_EQ(k.sock.Recv(k.peer, none, 1024), 0);
    EXPECT_EQ(k.sock.count, 0);
    EXPECT_EQ(none.loc, nullptr);
    EXPECT_EQ(SOCKET::RecvText(k.peer, 1000).len, 88) << "the rest was left unread";
}

// Handles outside 0-255 do not fit the readiness set: -1, and the set is
// not even written.
TEST(Socket, ReadinessOutsideTheSet) {
    for (int32_t h : {256, 1000, -1, -98, INT32_MIN}) {
        memset(readyset, 0xA5, sizeof readyset);
        EXPECT_EQ(SOCKET::IsReadable(h), -1) << h;
        EXPECT_EQ(SOCKET::IsConnected(h, 1), -1) << h;
        for (uint32_t w : readyset) EXPECT_EQ(w, 0xA5A5A5A5u) << h;
    }
    // A closed handle inside the set: the kernel's error ends the first poll.
    // select only looks as far as the descriptor table reaches, which depends
    // on what the runner left open, so take a number just freed inside it.
    int32_t closed = open("/dev/null", O_RDONLY);
    ASSERT_GE(closed, 0);
    ASSERT_LT(closed, 256);
    close(closed);
    EXPECT_EQ(SOCKET::IsReadable(closed), -1) << closed;
}

TEST(Socket, IsConnectedWaitsForWritable) {
    Link k;
    // Fill the client's send path until it stops being writable.
    int flags = fcntl(k.client, F_GETFL);
    fcntl(k.client, F_SETFL, flags | O_NONBLOCK);
    std::string chunk(65536, 'z');
    for (int i = 0; i < 1000 && write(k.client, chunk.data(), chunk.size()) > 0; ++i) {
    }
    fcntl(k.client, F_SETFL, flags);
    EXPECT_EQ(SOCKET::IsConnected(k.client, 0), 0);
    EXPECT_EQ(SOCKET::IsConnected(k.client, 1), 0) << "nothing drains it within a second";
}

}  // namespace
