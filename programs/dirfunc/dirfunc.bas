$APPTYPE CONSOLE
' dirfunc: a directory's entries through DIR$, directories upper-case and
' files lower-case, sorted, in four columns one screen page at a time.
defstr s$
defstr sep$
sep$ = "/"
defstr d$, e$, list$
defint count, col, i

again:
CLS
app.title = "Tarnquil(tm) DIR$ String Function"
INPUT "Directory to list: ", d$
IF NOT LEN(d$) THEN END
IF RIGHT$(d$, 1) <> sep$ THEN d$.Write sep$
count = 0: col = 0
DEFSTR list$
e$ = DIR$(d$, 0)
DO WHILE LEN(e$)
  IF e$ <> "." THEN
    IF FILEREC.ATTR AND &H4000 THEN e$ = UCASE$(e$) ELSE e$ = LCASE$(e$)
    count = count + 1
    list$.Add e$
  END IF
  e$ = DIR$
LOOP
IF count THEN
  s$ = list$
  list$ = SortLines$
  list$.Position = 0
  FOR i = 0 TO TALLY(list$, CHR$(13) + CHR$(10)) - 1
    e$ = list$.ReadLine
    PrintEntry
  NEXT
END IF
PRINT
PRINT count; " entries"
PAUSE
GOTO again

' The next column of the current row; a full row ends the line, and once
' the cursor is past row 22 the page ends too.
SUB PrintEntry
  LOCATE CSRLIN, col * 20
  PRINT e$;
  col = col + 1
  IF col > 3 THEN col = 0: PRINT: IF CSRLIN > 22 THEN PAUSE: CLS: app.title = "Directory " + d$ + " (cont.)"
END SUB

' The lines of s$ sorted: each pass scans the lines not yet taken, within
' the window the previous pass saw, for the smallest; taken lines are
' marked -1 in the table of line starts. Equal lines keep their order.
FUNCTION SortLines$
  defstr r$, u$, t$
  defint n, i, k, lo, hi, lo0, hi0, best
  DIM a(0)
  ' Sorts below every name but those starting with eight bytes of 255.
  IF LEN(max$) = 0 THEN max$ = STRING$(8, 255)
  IF LEN(s$) = 0 THEN SortLines$ = s$: EXIT FUNCTION
  n = TALLY(s$, CHR$(13) + CHR$(10))
  REDIM PRESERVE a(n)
  n = n - 1
  s$.Position = 0
  a(0) = 0
  FOR i = 1 TO n: t$ = s$.ReadLine: a(i) = s$.Position: NEXT
  k = 0: lo = 0: hi = n
  DO
    t$ = max$: lo0 = lo: hi0 = hi: lo = n: hi = 0
    FOR i = lo0 TO hi0
      IF a(i) >= 0 THEN
        IF i < lo THEN lo = i
        IF i > hi THEN hi = i
        s$.Position = a(i)
        u$ = s$.ReadLine
        IF t$ > u$ THEN t$ = u$: best = i
      END IF
    NEXT
    k = k + 1
    r$.Add t$
    a(best) = -1
  LOOP WHILE k <= n
  REDIM a(0)
  ERASE a
  SortLines$ = r$
END FUNCTION
