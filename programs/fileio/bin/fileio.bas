$APPTYPE CONSOLE
chdir app.path
defstr k$, j$
dim F1 as FILE, F2 as FILE
defint i, n
defext days
k$ = " Tarnquil(tm) Compiler File IO 1.2 "
app.title = k$
days = TIMER / 86400
k$ = left$(str$(days), 6)
print "Computer on for "; k$; " days."
color 15,3: print "k$.LoadFromFile fileio.bas";: color 7,0: print
k$.LoadFromFile "fileio.bas"
print "k$.Position = "; k$.Position;: locate csrlin, 20
print "k$.Size = "; k$.Size;: locate csrlin, 40
print "k$.RAM = "; k$.RAM
print k$;: pause
color 15,4: print "k$.SaveToFile   1.txt       ";: color 7,0: print
k$.SaveToFile "1.txt"
color 15,3: print "j$.LoadFromFile 1.txt       ";: color 7,0: print
j$.LoadFromFile "1.txt"
color 15,6: print "j$.Position set to j$.Size  ";: color 7,0: print
j$.Position = j$.Size
print "j$.Position = "; j$.Position;: locate csrlin, 20
print "j$.Size = "; j$.Size;: locate csrlin, 40
print "j$.RAM = "; j$.RAM
print j$; "Above, k$ can be used as a LIST, too!": pause
print "Open F1, the file we just created"
F1.Open "1.txt", 0
print "F1.handle = "; F1.handle
color 0,7: print "Check for EOF:";: color 7,0
if F1.EOF then print " EOF" else print " Not EOF"
pause
F2.Open "2.dat", 65535
print "Creating 2.dat; writing 1 to 100; printing file.position:"
for i = 1 to 100
  F2.Write i
  print F2.Position; " ";
next i
print: print "Reset Position=0; reading and printing 100 binary items: "
F2.Position = 0
i = 1
for n = 1 to 100
  F2.Read i
  print i; " ";
  i = i + 1
next n
print: print "Closing 2.dat; Tarnquil created, wrote and read its first binary file!"
F2.Close
print "Now we test ReadLine from 1.txt with 1st 2 lines:"
k$ = F1.ReadLine: print k$
print F1.ReadLine
print "F1.Position = "; F1.Position;: locate csrlin, 20
print "F1.Size = "; F1.Size
print "Now we create new 2.txt to test WriteLine"
F1.Close
F2.Open "2.txt", 65535
F2.WriteLine "Hey, we can writelines, too."
print "F2.Position = "; F2.Position;: locate csrlin, 20
print "F2.Size = "; F2.Size
F2.Close
pause
END
