$APPTYPE CONSOLE
' objmod: a separately compiled module with two subroutines and a function,
' built with tarnquil --module. Each procedure is exported as Name and
' _Name@N; text arrives as the address of NUL-terminated text.

SUB ObjSub1
  PRINT "Hello From ObjSub1!"
  PRINT
END SUB

SUB ObjSub2 (n, lpstring AS STRING)
  defint i
  defstr c$
  PRINT "Hello From ObjSub2!  Using arguments to do something:"
  c$ = lpstring
  FOR i = 1 TO n
    PRINT c$
  NEXT
END SUB

FUNCTION ObjFun1 (j, k)
  j = j + k
  PRINT "objmod.obj ObjFun1 says the sum is "; STR$(j)
  ObjFun1 = j
END FUNCTION
