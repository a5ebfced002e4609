// 10,000 request/reply round trips over one loopback connection, once with
// SOCKET Send/Recv and once with send/recv from C, alternating and keeping
// each side's best of several rounds. The time is this thread's processor
// time (user and kernel), so waiting behind other work on a busy machine
// does not count. Figures only; nothing is judged here.
#include "core/descriptor.h"
#include "sockets/socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <sys/socket.h>
#include <time.h>

namespace {

const int trips = 10000;
const int rounds = 7;

double now() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

SOCKET sock;
Descriptor request, reply, buffer;
int32_t server, client, peer;

// Both ends live in this one thread: each receive finds its bytes waiting.
int64_t withsocket() {
    int64_t got = 0;
    for (int i = 0; i < trips; ++i) {
        sock.Send(client, request);
        got += sock.Recv(peer, buffer, 1024);
        sock.Send(peer, reply);
        got += sock.Recv(client, buffer, 1024);
    }
    return got;
}

int64_t withc() {
    int64_t got = 0;
    for (int i = 0; i < trips; ++i) {
        send(client, request.loc, request.len, 0);
        got += recv(peer, buffer.loc, 1024, 0);
        send(peer, reply.loc, reply.len, 0);
        got += recv(client, buffer.loc, 1024, 0);
    }
    return got;
}

}  // namespace

int main() {
    bufassign({"Is Tarnquil Linux SOCKET cool?", 30}, &request);
    bufassign({"Well, Ninvela says it is", 24}, &reply);
    bufinit(&buffer, 1024);
    server = sock.Open(0);
    sockaddr_in a{};
    socklen_t n = sizeof a;
    getsockname(server, (sockaddr*)&a, &n);
    client = sock.S();
    if (server < 0 || sock.Connect(client, {"127.0.0.1", 9}, ntohs(a.sin_port)) != 0 ||
        (peer = SOCKET::Accept(server)) < 0) {
        printf("no loopback connection\n");
        return 1;
    }
    const int64_t expect = (int64_t)trips * (request.len + reply.len);
    double ours = 1e9, theirs = 1e9;
    for (int r = 0; r < rounds; ++r) {
        double t = now();
        if (withc() != expect) printf("C loop lost bytes\n");
        double c = now() - t;
        t = now();
        if (withsocket() != expect) printf("SOCKET loop lost bytes\n");
        double s = now() - t;
        if (c < theirs) theirs = c;
        if (s < ours) ours = s;
    }
    printf("SOCKET Send/Recv %8.2f us per round trip\n", ours / trips * 1e6);
    printf("C send/recv      %8.2f us per round trip\n", theirs / trips * 1e6);
    printf("ratio            %8.2f  (target <= 1.1)\n", ours / theirs);
    return 0;
}
