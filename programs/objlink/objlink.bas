$APPTYPE CONSOLE
' objlink: calls the two subroutines and the function of the separately
' compiled module objmod and prints what comes back.
DECLARE SUB ObjSub1
DECLARE SUB ObjSub2 (n, lpstring AS STRING)
DECLARE FUNCTION ObjFun1 (j, k)
defstr s$
defint r
s$ = "Tarnquil .OBJ Module Link Tests"
app.title = s$
PRINT
ObjSub1
s$ = "I will write this five times."
ObjSub2 5, s$
PRINT
r = ObjFun1(10, 20)
PRINT "objlink.bas Main Program gets 10 + 20 = "; STR$(r)
PAUSE
END
