$APPTYPE CONSOLE
chdir app.path
defstr k$, j$
DIM F1 AS FILE, F2 AS FILE
defint i
DEFDBL days
k$ = " Tarnquil(tm) Compiler File IO 1.2 "
app.title = k$
days = TIMER / 86400
k$ = LEFT$(STR$(days), 6)
PRINT "Computer on for "; k$; " days."
COLOR 15,3: PRINT "k$.LoadFromFile fileio.bas";: COLOR 7,0: PRINT
k$.LoadFromFile "fileio.bas"
PRINT "k$.Position = "; k$.Position;: LOCATE CSRLIN, 20
PRINT "k$.Size = "; k$.Size;: LOCATE CSRLIN, 40
PRINT "k$.RAM = "; k$.RAM
PRINT k$;: PAUSE
COLOR 15,4: PRINT "k$.SaveToFile   1.txt       ";: COLOR 7,0: PRINT
k$.SaveToFile "1.txt"
COLOR 15,3: PRINT "j$.LoadFromFile 1.txt       ";: COLOR 7,0: PRINT
j$.LoadFromFile "1.txt"
COLOR 15,6: PRINT "j$.Position set to j$.Size  ";: COLOR 7,0: PRINT
j$.Position = j$.Size
PRINT "j$.Position = "; j$.Position;: LOCATE CSRLIN, 20
PRINT "j$.Size = "; j$.Size;: LOCATE CSRLIN, 40
PRINT "j$.RAM = "; j$.RAM
PRINT j$; "Above, k$ can be used as a LIST, too!"
PAUSE
PRINT "Open F1, the file we just created"
F1.Open "1.txt", 0
PRINT "F1.handle = "; F1.handle
COLOR 0,7: PRINT "Check for EOF:";: COLOR 7,0
IF F1.EOF THEN PRINT " EOF" ELSE PRINT " Not EOF"
PAUSE
F2.Open "2.dat", 65535
PRINT "Creating 2.dat; writing 1 to 100; printing file.position:"
FOR i = 1 TO 100: F2.Write i: PRINT F2.Position; " ";: NEXT
PRINT
PRINT "Reset Position=0; reading and printing 100 binary items: "
F2.Position = 0
FOR i = 1 TO 100: F2.Read i: PRINT i; " ";: NEXT
PRINT
PRINT "Closing 2.dat; Tarnquil created, wrote and read its first binary file!"
F2.Close
PRINT "Now we test ReadLine from 1.txt with 1st 2 lines:"
k$ = F1.ReadLine
PRINT k$
PRINT F1.ReadLine
PRINT "F1.Position = "; F1.Position;: LOCATE CSRLIN, 20
PRINT "F1.Size = "; F1.Size
PRINT "Now we create new 2.txt to test WriteLine"
F1.Close
F2.Open "2.txt", 65535
F2.WriteLine "Hey, we can writelines, too."
PRINT "F2.Position = "; F2.Position;: LOCATE CSRLIN, 20
PRINT "F2.Size = "; F2.Size
F2.Close
PAUSE
END
