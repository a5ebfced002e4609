$APPTYPE CONSOLE
defstr p$
app.title = "Tarnquil CurDir$, FileExists() & DirExists()"
PRINT "current directory: "; CurDir$
again:
INPUT "Enter path or pathname: ", p$
IF NOT LEN(p$) THEN END
PRINT "direxists --- "; p$; " = "; DirExists(p$)
PRINT "fileexists -- "; p$; " = "; FileExists(p$)
GOTO again
