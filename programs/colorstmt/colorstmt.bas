$APPTYPE CONSOLE
defint fg, bg, w
defstr s$, a$
app.title = "Tarnquil COLOR statement"
FOR fg = 0 TO 15
  FOR bg = 0 TO 7
    s$ = STR$(fg) + "," + STR$(bg)
    LOCATE fg + 3, bg * 8
    COLOR fg, bg
    a$ = s$: w = 8: PRINT centre$;
  NEXT
  COLOR 7,0: PRINT
NEXT
PAUSE

' The text-fitting functions take a$ and w and give exactly w characters.
FUNCTION leftjust$
  leftjust$ = LEFT$(a$, w) + STRING$(w - LEN(LEFT$(a$, w)), " ")
END FUNCTION

FUNCTION rightjust$
  rightjust$ = STRING$(w - LEN(RIGHT$(a$, w)), " ") + RIGHT$(a$, w)
END FUNCTION

FUNCTION centre$
  a$ = STRING$(FIX((w - LEN(LEFT$(a$, w))) / 2), " ") + LEFT$(a$, w)
  centre$ = leftjust$
END FUNCTION
