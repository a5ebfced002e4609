// The SOCKET object: IPv4 stream sockets through socketcall. Members take
// the handles the program keeps; the buffers behind them are the runtime's,
// one set shared by every SOCKET variable.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "core/descriptor.h"
#include "core/syscall.h"

// Sub-calls of socketcall.
enum : int32_t {
    SOCKOP_SOCKET = 1,
    SOCKOP_BIND = 2,
    SOCKOP_CONNECT = 3,
    SOCKOP_LISTEN = 4,
    SOCKOP_ACCEPT = 5,
    SOCKOP_GETPEERNAME = 7,
    SOCKOP_SEND = 9,
    SOCKOP_RECV = 10,
};

// A send on a connection that is gone reports -EPIPE instead of raising
// SIGPIPE, which would end the program (MSG_NOSIGNAL).
enum : int32_t { SEND_NOSIGNAL = 0x4000 };

enum : uint32_t {
    IFREQ_GETNAME = 0x8910,  // SIOCGIFNAME
    IFREQ_GETADDR = 0x8915,  // SIOCGIFADDR
    NONBLOCK_BSD = 0x8004667E,  // refused on Linux i386: the socket stays blocking
};

// The kernel's 16-byte IPv4 socket address.
struct SockAddr {
    int16_t family;
    uint16_t port;     // network order
    uint32_t address;  // network order: first octet in the lowest byte
    uint8_t zero[8];
};
static_assert(sizeof(SockAddr) == 16, "the kernel's IPv4 socket address");

// Runtime-owned state.
extern int32_t sockargs[5];    // socketcall's argument words
extern SockAddr peeraddr;      // what getpeername wrote
extern int32_t peerlen;
extern char addrtext[16];      // dotted text of the last conversion
extern char hostarea[390];     // uname: six 65-byte fields
extern uint32_t readyset[8];   // one bit per handle 0-255
extern int32_t readytime[2];   // seconds, microseconds
extern char ifrequest[32];     // interface name, then index or address

inline int32_t socketcall(int32_t op) {
    return syscall2(SYS_socketcall, op, (int32_t)(uintptr_t)sockargs);
}
inline int32_t sockcall3(int32_t op, int32_t a, int32_t b, int32_t c) {
    sockargs[0] = a;
    sockargs[1] = b;
    sockargs[2] = c;
    return socketcall(op);
}
inline int32_t sockcall4(int32_t op, int32_t a, int32_t b, int32_t c, int32_t d) {
    sockargs[3] = d;
    return sockcall3(op, a, b, c);
}
inline int32_t sockptr(const void* p) { return (int32_t)(uintptr_t)p; }

// A SOCKET variable. The first 16 bytes are the kernel's socket address,
// handed to bind and connect as they are.
struct SOCKET {
    int16_t Family = 2;
    uint16_t port = 0;
    uint32_t address = 0;
    uint8_t padding[8] = {};
    int32_t Type = 1;
    int32_t Protocol = 0;
    int32_t count = 0;  // last Send or Recv
    int32_t Handle = 0;

    static Text AddrToStr(int32_t n);
    // Texts come as (pointer, length) but are read up to their NUL.
    static int32_t StrToAddr(const char* t, int32_t len);
    static Text GetHostIP();
    int32_t Open(int32_t portnumber);
    int32_t Connect(int32_t h, const char* t, int32_t len, int32_t portnumber);
    int32_t Bind(int32_t h, const char* t, int32_t len);
    static Text GetPeerName(int32_t h);
    static int32_t IsConnected(int32_t h, int32_t secs);
    static int32_t IsReadable(int32_t h);
    static Text RecvText(int32_t h, int32_t n);
    static Text RecvLine(int32_t h);
    static int32_t Checksum(const void* p, int32_t n);

    static int32_t StrToAddr(Text t) { return StrToAddr(t.ptr, t.len); }
    int32_t Connect(int32_t h, Text t, int32_t portnumber) {
        return Connect(h, t.ptr, t.len, portnumber);
    }
    int32_t Bind(int32_t h, Text t) { return Bind(h, t.ptr, t.len); }

    // The members below are compiled in place as their system calls.
    static Text GetHostName() {
        syscall1(SYS_uname, sockptr(hostarea));
        return {hostarea + 65, hLEN(hostarea + 65)};
    }
    int32_t Socket(int32_t f, int32_t t, int32_t p) {
        return Handle = sockcall3(SOCKOP_SOCKET, f, t, p);
    }
    int32_t S() {
        static const int32_t on = 1;
        Handle = sockcall3(SOCKOP_SOCKET, (uint16_t)Family, Type, Protocol);
        sys_ioctl(Handle, NONBLOCK_BSD, (void*)&on);
        return Handle;
    }
    static int32_t Accept(int32_t h) { return sockcall3(SOCKOP_ACCEPT, h, 0, 0); }
    int32_t Send(int32_t h, const Descriptor& s) {
        return count = sockcall4(SOCKOP_SEND, h, sockptr(s.loc), s.len, SEND_NOSIGNAL);
    }
    // Never past the buffer: a larger limit receives what the buffer
    // holds, a string without a buffer receives nothing.
    int32_t Recv(int32_t h, Descriptor& s, int32_t n) {
        if (s.base == nullptr) return count = 0;
        if ((uint32_t)n > (uint32_t)s.cap) n = s.cap;
        return count = sockcall4(SOCKOP_RECV, h, sockptr(s.loc), n, 0);
    }
    static int32_t Close(int32_t h) { return sys_close(h); }
};
static_assert(sizeof(SOCKET) == 32, "address, type, protocol, count, handle");
static_assert(offsetof(SOCKET, Type) == 16, "the socket address comes first");
