$APPTYPE CONSOLE
' dllcall: three routines of the shared library ./demolib.so, declared
' where they stand and called with 32-bit arguments.
defstr t$
defint a, b, c, v
t$ = "Tarnquil Linux .so DLL Module Call Tests"
DECLARE SUB HelloFromDll LIB "./demolib.so"
DECLARE SUB ArgsToDll LIB "./demolib.so" (a, b, c)
DECLARE FUNCTION ValueFromDll LIB "./demolib.so"
app.title = t$
PRINT
PRINT "A message should now appear from demolib.so"
HelloFromDll
PRINT
PRINT "Now we send three arguments (5, 10, 20) to demolib.so"
a = 5: b = 10: c = 20
ArgsToDll a, b, c
PRINT
v = ValueFromDll
PRINT "The return value of ValueFromDll in demolib.so is "; STR$(v)
PAUSE
END
