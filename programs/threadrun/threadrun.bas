$APPTYPE CONSOLE
defint x, i, id, code
x = 25
id = THREADSTART(T1, VARPTR(x))
code = THREADWAIT(id)
PRINT "Exit Code of thread T1 = "; code
PRINT "i = "; i
PAUSE
END

' Runs in the thread: p is the address of the main program's x.
FUNCTION T1 (BYREF p)
  SLEEP 1
  i = p
  PRINT "T1", i
  T1 = 4
END FUNCTION
