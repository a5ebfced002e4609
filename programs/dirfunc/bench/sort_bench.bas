$APPTYPE CONSOLE
' dirfunc's SortLines on a list of 2,000 names in a fixed shuffled order,
' as many times as the command line says (none without a number): the
' bench times runs with and without sorts. The build appends SortLines$ as
' dirfunc.bas has it.
defstr s$, names$, r$
defint i, v, round
' A fixed permutation of "name0000" ... "name1999" (37 is prime to 2000).
FOR i = 0 TO 1999
  v = (i * 37 + 11) MOD 2000
  names$.Add "name" + RIGHT$("000" + STR$(v), 4)
NEXT
FOR round = 1 TO VAL(COMMAND$(1))
  s$ = names$
  r$ = SortLines$
NEXT
' The first and last names, so that the work cannot be skipped unseen.
r$.Position = 0
PRINT r$.ReadLine
END
