$APPTYPE CONSOLE
$resource txt as "killfile.bas"
chdir app.path
defstr a$
a$.extractres "txt"
a$.savetofile "1.txt"
if fileexists("1.txt") then print "SAVETOFILE worked"
kill "1.txt"
if fileexists("1.txt") then print "KILL failed" _
  else print "KILL worked"
PAUSE
END
