$APPTYPE CONSOLE
' rterrors: provokes run-time errors 0 to 3 one after the other; a run
' stops at the first. Leave a step out to see the next error.
PRINT "Tarnquil(tm) Run-Time Errors Test 1.0"
PRINT
PRINT "To see additional errors, common out previous errors"
DECLARE SUB GetMinnie LIB "/usr/lib/mickey32.so"
DECLARE SUB GetMickey LIB "/lib/libc.so.6"
x$ = STRING$(1000000000, " ")
DIM a(9)
defint idx, v
idx = 10
v = a(idx)
PAUSE
END
