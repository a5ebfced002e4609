// .GetPeerName: the peer's address as text; on failure whatever the peer
// area last held.
#include "socket.h"

Text SOCKET::GetPeerName(int32_t h) {
    peerlen = 16;
    sockcall3(SOCKOP_GETPEERNAME, h, sockptr(&peeraddr), sockptr(&peerlen));
    return AddrToStr((int32_t)peeraddr.address);
}
