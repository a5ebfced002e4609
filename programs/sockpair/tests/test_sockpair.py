"""sockpair end to end in a pseudo-terminal, byte for byte.

Each run gets a network namespace of its own where the machine allows it, so
port 8081 is free of other traffic and of connections left waiting by
earlier runs; elsewhere the shared loopback serves when 8081 is free there."""
import ctypes
import fcntl
import os
import socket
import struct
import unittest

from tqterm import Session, assert_bytes

CLONE_NEWNET = 0x40000000
SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP = 0x8913, 0x8914, 1

CYAN, GREY, GREEN = "\x1b[1;36;40m", "\x1b[0;37;40m", "\x1b[1;32;40m"
PROMPT = "Press a key to continue...\r\n"


def own_network(loopback_up=True):
    """Moves this process (and the programs it starts) into a fresh network
    namespace; False where that is not allowed."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNET) != 0:
        return False
    if loopback_up:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            flags = struct.unpack("16sh14x", fcntl.ioctl(s, SIOCGIFFLAGS, struct.pack("16sh14x", b"lo", 0)))[1]
            fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sh14x", b"lo", flags | IFF_UP))
    return True


def port_free(port=8081):
    with socket.socket() as s:
        try:
            s.bind(("", port))
            return True
        except OSError:
            return False


def heading(*lines):
    return CYAN + "".join(t + "\r\n" for t in lines) + GREY


def head(hostip="127.0.0.1", opened=3, client=4, connect=0):
    """Everything up to the accept heading."""
    return ("\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil Linux SOCKET to me\x1b[0;37;40m\r\n\r\n"
            ".AddrToStr(&H100007f)  = 127.0.0.1\r\n"
            '.StrToAddr("127.0.0.1") = 0100007F\r\n'
            ".GetHostName = %s\r\n"
            ".GetHostIP   = %s\r\n"
            ".Family      = 2\r\n.Type        = 1\r\n.Protocol    = 0\r\n"
            % (os.uname().nodename, hostip)
            + heading("Use .Socket to create and .Close a socket handle")
            + ".Socket(2,1,0) handle = 3\r\n.Handle   = 3\r\n"
            + heading("Let's make a Server and Client in same program!",
                      "...sort of like a peer-to-peer application.",
                      "Use .Open to create a TCP listening socket")
            + ".Open socket = %d\r\n" % opened
            + heading("Use .S to create a TCP Client socket")
            + ".S handle = %d\r\n.Handle   = %d\r\n" % (client, client)
            + heading("Use .Connect to localhost port 8081 Server")
            + ".Connect result = %d\r\n" % connect
            + heading("Use .Accept to complete service Client .Connect"))


CLOSING = (heading("Use .Close by Server of Client and Listening Sockets")
           + heading("Use .Close by Client of connection to Server") + PROMPT)


def accepted(handle, peer):
    return (".Accept client handle = %d\r\n.GetPeerName Client IP= %s\r\n" % (handle, peer) + PROMPT
            + heading("Use .IsConnected to detect writable socket")
            + ".IsConnected(hC,0) = 1\r\nLet's go; we're connected to Server\r\n"
            + heading("Use .Send to make request to Server")
            + heading("Use .Recv to get request from Client"))


NORMAL = (head() + accepted(5, "127.0.0.1")
          + ".Recv by Server got this: " + GREEN + "Is Tarnquil Linux SOCKET cool?\r\n" + GREY
          + heading("Use .Send to reply to Client") + heading("Use .Recv to get reply from Server")
          + ".Recv by Client got this: " + GREEN + "Well, Ninvela says it is\r\n" + GREY + CLOSING)

# 8081 held by another listener: Open's failed bind leaves handle 3 open,
# the client connects to the other listener's queue, and every step on the
# server side meets the negative handle.
BUSY = (head(opened=-98) + accepted(-9, "0.0.0.0")
        + heading("Use .Send to reply to Client") + heading("Use .Recv to get reply from Server")
        + "Received Server data not detected\r\n" + CLOSING)

# 8081 held but nobody listening there, as in the minute after a run: the
# bind fails, the connect is refused, and the sends on the dead client
# report their error instead of ending the program.
REFUSED = (head(opened=-98, connect=-111) + accepted(-9, "0.0.0.0")
           + heading("Use .Send to reply to Client") + heading("Use .Recv to get reply from Server")
           + CLOSING)

# No loopback at all: no address for interface 1, the connect finds no
# route, and nothing was accepted, so nothing may be closed but the three.
NO_LOOPBACK = head(hostip="0.0.0.0", connect=-101) + "Client .Connect not detected\r\n" + CLOSING


class SockpairTest(unittest.TestCase):
    def run_through(self, expected, prompts):
        with Session("sockpair") as s:
            for _ in range(prompts):
                s.expect(b"Press a key to continue...")
                # Each PAUSE waits for its key: on standard input, which the
                # program must still have open at the last one.
                shown = len(s.output)
                s.pump(0.4)
                self.assertEqual(len(s.output), shown, "PAUSE waits for its key")
                self.assertIsNone(s.proc.poll(), "PAUSE waits for its key")
                s.send(b"k")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, expected.encode())
        self.assertEqual(s.termios_after, s.termios_before)

    def test_server_and_client_talk(self):
        if not own_network() and not port_free():
            self.skipTest("port 8081 is in use on the shared loopback")
        self.run_through(NORMAL, 2)

    def test_port_already_taken(self):
        if not own_network() and not port_free():
            self.skipTest("port 8081 is in use on the shared loopback")
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 8081))
            taken.listen(5)
            self.run_through(BUSY, 2)

    def test_port_held_without_a_listener(self):
        if not own_network() and not port_free():
            self.skipTest("port 8081 is in use on the shared loopback")
        with socket.socket() as held:
            held.bind(("127.0.0.1", 8081))
            self.run_through(REFUSED, 2)

    def test_second_run_within_a_minute(self):
        # The first run leaves 8081 waiting out its closed connection: only
        # in a loopback of the test's own, where nothing else needs the port.
        if not own_network():
            self.skipTest("no private network namespace here")
        self.run_through(NORMAL, 2)
        self.run_through(REFUSED, 2)

    def test_no_loopback(self):
        if not own_network(loopback_up=False):
            self.skipTest("no private network namespace here")
        self.run_through(NO_LOOPBACK, 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
