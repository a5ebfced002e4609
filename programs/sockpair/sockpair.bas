$APPTYPE CONSOLE
DIM sock AS SOCKET
defint r, addr, hS, hC, hA
defstr req$, rep$, buf$
app.title = "Tarnquil Linux SOCKET to me"
PRINT
PRINT ".AddrToStr(&H100007f)  = "; sock.AddrToStr(&H100007F)
addr = sock.StrToAddr("127.0.0.1")
PRINT ".StrToAddr("; CHR$(34); "127.0.0.1"; CHR$(34); ") = "; HEX$(addr)
PRINT ".GetHostName = "; sock.GetHostName
PRINT ".GetHostIP   = "; sock.GetHostIP
PRINT ".Family      = "; sock.Family
PRINT ".Type        = "; sock.Type
PRINT ".Protocol    = "; sock.Protocol

COLOR 11,0: PRINT "Use .Socket to create and .Close a socket handle": COLOR 7,0
hS = sock.Socket(2,1,0)
PRINT ".Socket(2,1,0) handle = "; hS
PRINT ".Handle   = "; sock.Handle
r = sock.Close(hS)

COLOR 11,0
PRINT "Let's make a Server and Client in same program!"
PRINT "...sort of like a peer-to-peer application."
PRINT "Use .Open to create a TCP listening socket"
COLOR 7,0
hS = sock.Open(8081)
PRINT ".Open socket = "; hS

COLOR 11,0: PRINT "Use .S to create a TCP Client socket": COLOR 7,0
hC = sock.S
PRINT ".S handle = "; hC
PRINT ".Handle   = "; sock.Handle

COLOR 11,0: PRINT "Use .Connect to localhost port 8081 Server": COLOR 7,0
r = sock.Connect(hC, "127.0.0.1", 8081)
PRINT ".Connect result = "; r
SLEEP 0.5

COLOR 11,0: PRINT "Use .Accept to complete service Client .Connect": COLOR 7,0
IF sock.IsReadable(hS) = 0 THEN PRINT "Client .Connect not detected": GOTO closing
hA = sock.Accept(hS)
PRINT ".Accept client handle = "; hA
PRINT ".GetPeerName Client IP= "; sock.GetPeerName(hA)
PAUSE

COLOR 11,0: PRINT "Use .IsConnected to detect writable socket": COLOR 7,0
r = sock.IsConnected(hC, 0)
PRINT ".IsConnected(hC,0) = "; r
IF r = 0 THEN PRINT "Writable Client connection not detected": GOTO closing
PRINT "Let's go; we're connected to Server"

COLOR 11,0: PRINT "Use .Send to make request to Server": COLOR 7,0
req$ = "Is Tarnquil Linux SOCKET cool?"
r = sock.Send(hC, req$)
SLEEP 0.9

COLOR 11,0: PRINT "Use .Recv to get request from Client": COLOR 7,0
IF sock.IsReadable(hA) = 0 THEN PRINT "Received Client data not detected": GOTO closing
buf$ = STRING$(1024, "")
r = sock.Recv(hA, buf$, 1024)
IF r > 0 THEN PRINT ".Recv by Server got this: ";: COLOR 10,0: PRINT LEFT$(buf$, r): COLOR 7,0

COLOR 11,0: PRINT "Use .Send to reply to Client": COLOR 7,0
rep$ = "Well, Ninvela says it is"
r = sock.Send(hA, rep$)
SLEEP 0.5

COLOR 11,0: PRINT "Use .Recv to get reply from Server": COLOR 7,0
IF sock.IsReadable(hC) = 0 THEN PRINT "Received Server data not detected": GOTO closing
buf$ = STRING$(1024, "")
r = sock.Recv(hC, buf$, 1024)
IF r > 0 THEN PRINT ".Recv by Client got this: ";: COLOR 10,0: PRINT LEFT$(buf$, r): COLOR 7,0

closing:
COLOR 11,0: PRINT "Use .Close by Server of Client and Listening Sockets": COLOR 7,0
' Only a handle that .Accept gave back: 0 would be standard input.
IF hA > 0 THEN r = sock.Close(hA)
r = sock.Close(hS)
COLOR 11,0: PRINT "Use .Close by Client of connection to Server": COLOR 7,0
r = sock.Close(hC)
PAUSE
