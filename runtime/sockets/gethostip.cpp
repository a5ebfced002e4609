// .GetHostIP: the address of interface number 1, asked of the kernel
// through a scratch socket; a zeroed request turns any failure into 0.0.0.0.
#include "core/heap.h"
#include "socket.h"

Text SOCKET::GetHostIP() {
    int32_t s = sockcall3(SOCKOP_SOCKET, 2, 1, 0);
    memfill(ifrequest, 32, 0);
    ifrequest[16] = 1;
    sys_ioctl(s, IFREQ_GETNAME, ifrequest);
    sys_ioctl(s, IFREQ_GETADDR, ifrequest);
    int32_t a;
    __builtin_memcpy(&a, ifrequest + 20, 4);
    Text t = AddrToStr(a);
    sys_close(s);
    return t;
}
