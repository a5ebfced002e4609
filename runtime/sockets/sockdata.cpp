// The buffers that every SOCKET variable shares.
#include "socket.h"

int32_t sockargs[5];
SockAddr peeraddr;
int32_t peerlen;
char addrtext[16];
char hostarea[390];
uint32_t readyset[8];
int32_t readytime[2];
char ifrequest[32];
