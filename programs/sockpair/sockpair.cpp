// sockpair: the SOCKET object's address and host members, then a server
// and a client in one process talking over loopback port 8081.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/numbers.h"
#include "core/strfuncs.h"
#include "sockets/socket.h"

// Program variables, zero like compiled globals.
static SOCKET sock;
static int32_t r, addr, hS, hC, hA;
static bool accepted;
static Descriptor request, reply, buffer;

static void heading(Text t) {
    COLOR(11, 0);
    PRINT(t);
    COLOR(7, 0);
}

template <size_t N>
static void heading(const char (&t)[N]) {
    heading(Text{t, (int32_t)N - 1});
}

static void received(Text label) {
    PRINTON(label);
    COLOR(10, 0);
    PRINT(LEFT$(r, text(buffer)));
    COLOR(7, 0);
}

static void steps() {
    PRINT(".AddrToStr(&H100007f)  = ", SOCKET::AddrToStr(0x0100007F));
    addr = SOCKET::StrToAddr({"127.0.0.1", 9});
    PRINT(".StrToAddr(", Text{quote, 1}, "127.0.0.1", Text{quote, 1}, ") = ", HEX$(addr));
    PRINT(".GetHostName = ", SOCKET::GetHostName());
    PRINT(".GetHostIP   = ", SOCKET::GetHostIP());
    PRINT(".Family      = ", (int32_t)sock.Family);
    PRINT(".Type        = ", sock.Type);
    PRINT(".Protocol    = ", sock.Protocol);

    heading("Use .Socket to create and .Close a socket handle");
    hS = sock.Socket(2, 1, 0);
    PRINT(".Socket(2,1,0) handle = ", hS);
    PRINT(".Handle   = ", sock.Handle);
    r = SOCKET::Close(hS);

    COLOR(11, 0);
    PRINT("Let's make a Server and Client in same program!");
    PRINT("...sort of like a peer-to-peer application.");
    PRINT("Use .Open to create a TCP listening socket");
    COLOR(7, 0);
    hS = sock.Open(8081);
    PRINT(".Open socket = ", hS);

    heading("Use .S to create a TCP Client socket");
    hC = sock.S();
    PRINT(".S handle = ", hC);
    PRINT(".Handle   = ", sock.Handle);

    heading("Use .Connect to localhost port 8081 Server");
    r = sock.Connect(hC, {"127.0.0.1", 9}, 8081);
    PRINT(".Connect result = ", r);
    SLEEP(0.5L);

    heading("Use .Accept to complete service Client .Connect");
    if (SOCKET::IsReadable(hS) == 0) {
        PRINT("Client .Connect not detected");
        return;
    }
    hA = SOCKET::Accept(hS);
    accepted = hA >= 0;
    PRINT(".Accept client handle = ", hA);
    PRINT(".GetPeerName Client IP= ", SOCKET::GetPeerName(hA));
    PAUSE();

    heading("Use .IsConnected to detect writable socket");
    r = SOCKET::IsConnected(hC, 0);
    PRINT(".IsConnected(hC,0) = ", r);
    if (r == 0) {
        PRINT("Writable Client connection not detected");
        return;
    }
    PRINT("Let's go; we're connected to Server");

    heading("Use .Send to make request to Server");
    bufassign({"Is Tarnquil Linux SOCKET cool?", 30}, &request);
    r = sock.Send(hC, request);
    SLEEP(0.9L);

    heading("Use .Recv to get request from Client");
    if (SOCKET::IsReadable(hA) == 0) {
        PRINT("Received Client data not detected");
        return;
    }
    bufassign(STRING$(emptytext(), 1024), &buffer);
    r = sock.Recv(hA, buffer, 1024);
    if (r > 0) received({".Recv by Server got this: ", 26});

    heading("Use .Send to reply to Client");
    bufassign({"Well, Ninvela says it is", 24}, &reply);
    r = sock.Send(hA, reply);
    SLEEP(0.5L);

    heading("Use .Recv to get reply from Server");
    if (SOCKET::IsReadable(hC) == 0) {
        PRINT("Received Server data not detected");
        return;
    }
    bufassign(STRING$(emptytext(), 1024), &buffer);
    r = sock.Recv(hC, buffer, 1024);
    if (r > 0) received({".Recv by Client got this: ", 26});
}

int main() {
    defstr(&request);
    defstr(&reply);
    defstr(&buffer);
    apptitle({"Tarnquil Linux SOCKET to me", 27});
    PRINT();
    steps();
    heading("Use .Close by Server of Client and Listening Sockets");
    // Only a handle that Accept gave back: the variable's 0 is standard input.
    if (accepted) r = SOCKET::Close(hA);
    r = SOCKET::Close(hS);
    heading("Use .Close by Client of connection to Server");
    r = SOCKET::Close(hC);
    PAUSE();
    return 0;
}
