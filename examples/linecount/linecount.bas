$APPTYPE CONSOLE
' linecount: the lines, bytes and longest line of each file named on the
' command line, and the totals when there are several. Ends with 1 when a
' file cannot be read, 2 when none is named.
defint i, files, missing, lines, bytes, longest
defint alllines, allbytes, alllongest
defstr text$, name$

IF COMMANDCOUNT = 0 THEN
  PRINT "usage: linecount FILE..."
  END 2
END IF
PRINT "   lines    bytes  longest   file"
FOR i = 1 TO COMMANDCOUNT
  name$ = COMMAND$(i)
  IF FileExists(name$) THEN
    text$.LoadFromFile name$
    Measure
    Report name$
    files = files + 1
    alllines = alllines + lines
    allbytes = allbytes + bytes
    IF longest > alllongest THEN alllongest = longest
  ELSE
    PRINT name$; ": not a file"
    missing = missing + 1
  END IF
NEXT
IF files > 1 THEN
  lines = alllines: bytes = allbytes: longest = alllongest
  Report "total"
END IF
IF missing THEN END 1
END

' The lines of text$ (a last line without its line end counts too), its
' bytes, and the length of its longest line.
SUB Measure
  defint start, found
  lines = 0: longest = 0
  bytes = LEN(text$)
  start = 1
  DO WHILE start <= bytes
    found = INSTR(start, text$, CHR$(10))
    IF found = 0 THEN found = bytes + 1
    IF found - start > longest THEN longest = found - start
    lines = lines + 1
    start = found + 1
  LOOP
END SUB

SUB Report (what$)
  PRINT Column$(lines); Column$(bytes); Column$(longest); "  "; what$
END SUB

' A number right-aligned in eight places.
FUNCTION Column$ (n)
  Column$ = RIGHT$(STRING$(8, " ") + STR$(n), 8) + " "
END FUNCTION
