$APPTYPE CONSOLE
defstr saved$, cmd$
app.title = "Tarnquil SHELL statement"
PRINT
saved$ = CurDir$
chdir app.path
PRINT "FIRST SHELL"
SHELL "cmdline 11 22 33 44"
PRINT "SECOND SHELL"
SHELL "cmdline aaa bbb ccc " + CHR$(34) + "a b c" + CHR$(34)
PRINT "BACK TO MAIN PROGRAM"
chdir saved$
again:
PRINT
INPUT "Now shell your own program: ", cmd$
IF NOT LEN(cmd$) THEN END
SHELL cmd$
GOTO again
