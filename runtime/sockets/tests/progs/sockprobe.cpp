// sockprobe: members whose system calls are fixed, one line of results.
#include "console/print.h"
#include "sockets/socket.h"

static SOCKET sock;

int main() {
    Text ip = SOCKET::GetHostIP();
    PRINTON(ip, " ");
    int32_t h = sock.S();
    PRINTON(h, " ");
    PRINTON(sock.Connect(h, {"255.255.255.255", 15}, 80), " ");
    PRINTON(sock.Bind(h, {"255.255.255.255", 15}), " ");
    PRINTON(SOCKET::IsReadable(256), " ", SOCKET::IsConnected(-98, 1), " ");
    PRINTON(SOCKET::IsReadable(h), " ");
    PRINT(SOCKET::Close(h));
    return 0;
}
