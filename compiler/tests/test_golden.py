"""Small sources built by tarnquil and run: their exact output bytes and
exit status, grouped by construct. Lines of the sources end in LF unless a
case says otherwise; the programs run without a terminal."""
import os
import unittest
from concurrent.futures import ThreadPoolExecutor

from tqc import Workdir, run, tarnquil

# (name, source, arguments, expected output, expected status[, standard input])
CASES = [
    # ---- program structure, END and the exit status
    ("empty", "", (), b"", 0),
    ("end-status", "PRINT \"a\"\nEND 7\nPRINT \"b\"\n", (), b"a\r\n", 7),
    ("end-low-byte", "END 259\n", (), b"", 3),
    ("end-computed", "defint i\ni = 2\nEND i * 3 + 0.4\n", (), b"", 6),
    ("crlf-and-case", "$APPTYPE CONSOLE\r\nPrint \"x\": pRiNt \"y\"\r\nEND\r\n", (), b"x\r\ny\r\n", 0),
    ("comments", "' a comment\nREM another\nPRINT \"it's\" ' trailing\nPRINT 1: REM after a colon\n", (), b"it's\r\n1\r\n", 0),
    ("continuation", "defint i\ni = 1\nIF i THEN PRINT \"one\" _\n   ELSE PRINT \"other\"\nPRINT 1 + _\n 2\n", (),
     b"one\r\n3\r\n", 0),
    # ---- PRINT
    ("print-separators", "PRINT \"a\"; \"b\"\nPRINT \"T1\", 25\nPRINT \"x\";\nPRINT \"y\"\nPRINT \"t\",\nPRINT\n", (),
     b"ab\r\nT1\t25\r\nxy\r\nt\t\r\n", 0),
    ("print-numbers", "PRINT -5; 3.5; 1 / 4; 10 / 2; 0.1 + 0.2; 1 / 0\n", (), b"-53.50.2550.3ERROR\r\n", 0),
    ("quotes-in-literal", "PRINT \"say \"\"hi\"\"\"; \"\"\"\"\n", (), b"say \"hi\"\"\r\n", 0),
    ("hex-literals", "PRINT &HFF; \" \"; &hffffffff; \" \"; &H7FFFFFFF\n", (), b"255 -1 2147483647\r\n", 0),
    # ---- numbers: integer stores round to nearest, ties to even; out of range is 0x80000000
    ("integer-rounding", "defint i\ni = 2.5: PRINT i\ni = 3.5: PRINT i\ni = -2.5: PRINT i\n"
     "i = 2147483647: i = i + 1: PRINT i\ni = -7 / 2: PRINT i\n", (),
     b"2\r\n4\r\n-2\r\n-2147483648\r\n-4\r\n", 0),
    ("wide-sums-stay-exact", "defint i, j\ni = 2000000000: j = 2000000000\nPRINT i + j; \" \"; i * 3 - i * 2\n", (),
     b"4000000000 2000000000\r\n", 0),
    ("doubles", "DEFDBL x\nDIM y AS DOUBLE\nx = 1 / 3: PRINT x\ny = x * 3: PRINT y; \" \"; STR$(x + 1)\n", (),
     b"0.333333333333333\r\n1 1.333333333333333\r\n", 0),
    ("precedence", "PRINT 2 + 3 * 4; \" \"; (2 + 3) * 4; \" \"; -2 * 3; \" \"; 7 - 2 - 1; \" \"; 8 / 2 / 2\n", (),
     b"14 20 -6 4 2\r\n", 0),
    ("logic", "PRINT 1 < 2; 2 < 1; NOT 5; NOT 0; 6 AND 3; 6 OR 3; 6 XOR 3; 2.5 AND 3; NOT 0.4\n", (),
     b"100127521\r\n", 0),
    # An unordered DOUBLE (a NaN) compares as equal: <= and >= hold, < and > do not.
    ("double-compare-unordered", "DIM x AS DOUBLE, z AS DOUBLE, y AS DOUBLE\nx = z / z: y = 1\n"
     "PRINT x < y; x > y; x <= y; x >= y; x = y; x <> y; \" \"; y < 2; y > 2; y <= 1; y >= 1.5\n"
     "IF x <= y THEN PRINT \"le\";\nIF x >= y THEN PRINT \"ge\";\nIF x < y THEN PRINT \"lt\";\n"
     "IF x > y THEN PRINT \"gt\";\nPRINT\n", (), b"001110 1010\r\nlege\r\n", 0),
    # Faithful translations that a C++ compiler would warn about, built without a word.
    ("conditions-of-any-shape", "defint i\ni = 3\nIF i = i THEN PRINT \"t\";\nIF i * 2 THEN PRINT \"p\";\n"
     "WHILE i * 0: WEND\nIF NOT i * 0 THEN PRINT \"n\";\nPRINT (i = i) + (i <> i); a$ = a$\n", (), b"tpn11\r\n", 0),
    ("not-binds-loosely", "PRINT NOT 1 = 2; NOT 0 AND 0; NOT 0 OR 0; 1 + 2 * 3 - 4 / 2 = 5; NOT NOT 7 <> 7\n", (),
     b"10110\r\n", 0),
    ("comparison-then-and", "defint i\ni = 5\nIF i > 1 AND i < 9 THEN PRINT \"in\"\nIF i < 1 OR i = 5 THEN PRINT \"or\"\n", (),
     b"in\r\nor\r\n", 0),
    ("float-comparisons", "DEFDBL x\nx = 0.5\nPRINT x < 1; x > 1; x = 0.5; x <> 0.5; x >= 0.5; x <= 0.25\n", (),
     b"101010\r\n", 0),
    # ---- texts
    ("concatenation", "a$ = \"x\" + \"y\"\nb$ = a$ + a$ + \"z\"\nPRINT b$; LEN(b$)\nb$ = b$ + b$\nPRINT b$\n", (),
     b"xyxyz5\r\nxyxyzxyxyz\r\n", 0),
    ("concatenations-nested", "a$ = \"ab\"\nPRINT LEFT$(a$ + \"cd\", 3) + RIGHT$(\"ef\" + a$, 2)\n"
     "IF a$ + \"c\" = a$ + \"c\" THEN PRINT \"same\"\n", (), b"abcab\r\nsame\r\n", 0),
    ("static-results-compared", "IF HEX$(1) = HEX$(2) THEN PRINT \"bad\" ELSE PRINT \"ok\"\nPRINT HEX$(10) + HEX$(11)\n", (),
     b"ok\r\n0000000A0000000B\r\n", 0),
    ("text-comparisons", "PRINT \"ab\" < \"abc\"; \"B\" < \"a\"; \"b\" = \"b\"; \"b\" <> \"b\"; \"\" < \"a\"\n", (),
     b"11101\r\n", 0),
    ("chr", "defint i\nDEFDBL x\ni = 66: x = 65.5\nPRINT CHR$(65); CHR$(321); CHR$(i); CHR$(i + 1); LEN(CHR$(0)); "
     "CHR$(65.5); CHR$(x); CHR$(66.5); STRING$(2, 67.5)\n", (), b"AABC1BBBDD\r\n", 0),
    ("string", "defint n\nn = 2\nPRINT STRING$(3, \"xy\"); STRING$(n, 65); LEN(STRING$(4, \"\")); STRING$(-1, \"a\"); \"|\"\n",
     (), b"xxxAA4|\r\n", 0),
    ("string-functions", "s$ = \"  Hello, World\" + CHR$(9)\nPRINT UCASE$(s$); LCASE$(\"ABC\"); \"|\"; LTRIM$(s$); \"|\"; "
     "RTRIM$(s$); \"|\"\nPRINT INSTR(s$, \"o\"); INSTR(8, s$, \"o\"); INSTR(s$, \"x\"); TALLY(\"a,b,c\", \",\"); "
     "LEFT$(\"abc\", 9); RIGHT$(\"abc\", 2); LEFT$(\"abc\", -1)\n", (),
     b"  HELLO, WORLD\tabc|Hello, World\t|  Hello, World|\r\n71102abcbc\r\n", 0),
    ("fix-truncates", "PRINT FIX(2.7); \" \"; FIX(-2.7); \" \"; FIX(7 / 2); \" \"; STRING$(FIX(3 / 2), \"*\"); \"|\"\n", (),
     b"2 -2 3 *|\r\n", 0),
    # SIN on the unit; an argument of 2^63 or more is reduced first
    ("sin", "DEFDBL x\nx = 1\nPRINT SIN(0); \" \"; INT(SIN(x) * 1000000); \" \"; INT(SIN(-x) * 1000000); \" \"; "
     "INT(SIN(3.14159265358979) * 1000); \" \"; ABS(SIN(10000000000000000000)) <= 1; \" \"; SIN(20000000000000000000) <> 0\n",
     (), b"0 841470 -841471 0 1 1\r\n", 0),
    # BEEP rings the bell in order with what PRINT shows; the word stays free
    # to name a variable, and a SUB of the name is called instead
    ("beep", "PRINT \"a\";: BEEP: PRINT \"b\"\nDEFINT beep\nbeep = 3: PRINT beep\n", (), b"a\x07b\r\n3\r\n", 0),
    ("beep-sub", "SUB Beep\nPRINT \"mine\"\nEND SUB\nBeep\n", (), b"mine\r\n", 0),
    # ---- the classic constructs both levels take
    # DEF FN: one line and several, suffixes, AS, EXIT DEF; the body's other names are the main program's
    ("def-fn", "defint k\nk = 1\nDEF FNA(X) = X / 2 + k\nDEF FNS$(A$, N%) = LEFT$(A$, N%)\nDEF FNI%(X AS INTEGER)\n"
     "  k = k + X\n  IF X > 5 THEN FNI% = -1: EXIT DEF\n  FNI% = X * 2\nEND DEF\n"
     "PRINT FNA(3); FNS$(\"hello\", 2); FNI%(2); FNI%(9); k\n", (), b"2.5he4-112\r\n", 0),
    # The classic level: DEF ranges type FN names and parameters; a parameter hides the
    # main program's name (the emulator's output)
    ("def-fn-classic", "$LANG QB\nDEFINT A-Z\nDEF FNH(X) = X / 3\nDEF FNR!(X!) = X! / 2\nX = 7: Y = 3\n"
     "DEF FNP(Y) = X + Y\nDEF FNT$(A$) = A$ + \"!\"\nPRINT FNH(5); FNR!(5); FNP(10); Y; FNR!(FNH(9)); FNT$(\"hi\")\n", (),
     b" 2  2.5  17  3  1.5 hi!\r\n", 0),
    # Line numbers are labels: out of order, mixed with named ones, after THEN and ELSE,
    # in ON ... GOTO/GOSUB lists (0 and past the list go on); REM after a number is a remark
    ("line-numbers", "10 REM a program of the old books\n30 GOSUB 100: GOTO 50\n20 PRINT \"never\"\n"
     "50 IF 2 > 1 THEN 60 ELSE 20\n60 ON 2 GOTO 20, 70, 20\n70 ON 0 GOSUB 100: ON 3 GOSUB 20, 20: ON 1.6 GOSUB 80, 100\n"
     "75 IF 0 GOTO 20\n76 STOP\n80 PRINT \"eighty\": RETURN\n100 PRINT \"sub\": RETURN\nnamed: PRINT \"never\"\n", (),
     b"sub\r\nsub\r\n", 0),
    ("on-out-of-range", "defint i\ni = 256\nPRINT \"a\"\nON i GOTO 10\n10 PRINT \"b\"\n", (),
     b"a\r\nIllegal function call\r\n", 12),
    ("system-ends", "PRINT \"a\": SYSTEM: PRINT \"b\"\n", (), b"a\r\n", 0),
    # DATA from the whole source in order (after END, in an IF, in a SUB); quoted items
    # keep commas and blanks, unquoted ones are trimmed; RESTORE n reads from line n on
    ("data-read-restore", "defint i\nFOR i = 1 TO 3\nREAD a$, n#\nPRINT \"[\"; a$; \"]\"; n#\nNEXT\n"
     "RESTORE 20: READ a$: PRINT a$\nRESTORE: READ a$: PRINT a$\nIF 0 THEN DATA \"in, if\", 2\nEND\n"
     "10 DATA  plain text  , 1.5E1\n20 DATA last, -3\nSUB s\nDATA never read\nEND SUB\n", (),
     b"[in, if]2\r\n[plain text]15\r\n[last]-3\r\nlast\r\nin, if\r\n", 0),
    ("out-of-data", "READ a$, b$\nDATA one\n", (), b"Out of DATA        \r\n", 11),
    ("data-text-into-number", "READ n%\nDATA \"5\"\n", (), b"Syntax error       \r\n", 10),
    # The literal forms and suffixes on literals
    ("literal-forms", "PRINT .5; \" \"; 5.; \" \"; 1E3; \" \"; 1.5E-3; \" \"; 1D3; \" \"; &O17; \" \"; 7%; \" \"; 8&; \" \"; "
     "&HFFFF&; \" \"; 2.5!; \" \"; 2#; \" \"; -.25\nIF 1=1THEN PRINT \"tight\"\n", (),
     b"0.5 5 1000 0.0015 1000 15 7 8 65535 2.5 2 -0.25\r\ntight\r\n", 0),
    # Suffixes on names need no declaration; x% and x! are two variables; SINGLE is
    # rounded to 32 bits when stored, LONG is INTEGER
    ("suffixes-and-single", "x% = 7.5: x! = 1 / 3: x# = 1 / 3: n& = 2147483647\nDIM s AS SINGLE, l AS LONG, a!(2)\n"
     "s = 0.1: l = 3.5: a!(1) = 0.1\nPRINT x%; \" \"; x! = x#; \" \"; s = 0.1; \" \"; a!(1) = s; \" \"; l; \" \"; n&\n"
     "SWAP a!(1), a!(2): PRINT a!(1); \" \"; CSNG(0.1) = s\n", (), b"8 0 0 1 4 2147483647\r\n0 1\r\n", 0),
    ("suffixed-function", "FUNCTION half!(v#)\nhalf! = v# / 2\nEND FUNCTION\nPRINT half!(5); \" \"; half!(1 / 3) = CSNG(1 / 6)\n",
     (), b"2.5 1\r\n", 0),
    # DEF letter ranges type undeclared names from the statement on; a single name
    # (DEFINT n) keeps its meaning: that variable
    ("def-letter-ranges", "DEFINT A-C, K: DEFDBL X-Z\nDEFSTR n-n\nDEFSNG s-t\na = 2.5: k = 3.5: x = 1 / 4: s = 1 / 3\nname = \"t\"\n"
     "DEFINT m\nm = 1.5\nPRINT a; \" \"; k; \" \"; x; \" \"; s = 1 / 3; \" \"; name; m\n", (), b"2 4 0.25 0 t2\r\n", 0),
    ("math-functions", "PRINT COS(0); \" \"; INT(TAN(1) * 1000); \" \"; INT(ATN(1) * 4000); \" \"; LOG(EXP(2)); \" \"; "
     "CINT(2.5); CINT(3.5); CINT(-2.5); \" \"; CLNG(1E9); \" \"; CDBL(0.5); \" \"; OCT$(8); \" \"; OCT$(-1)\n", (),
     b"1 1557 3141 2 24-2 1000000000 0.5 10 37777777777\r\n", 0),
    ("log-of-zero", "PRINT \"a\"\nPRINT LOG(0)\n", (), b"a\r\nIllegal function call\r\n", 12),
    # The MID$ statement overwrites in place and never changes the length
    ("mid-statement", "a$ = \"abcdef\"\nMID$(a$, 2) = \"XY\": PRINT a$\nMID$(a$, 5, 9) = \"12345\": PRINT a$\n"
     "MID$(a$, 1, 1) = \"\": MID$(a$, 2, 1) = \"zz\": PRINT a$; LEN(a$)\nDIM t$(1)\nt$(1) = \"xyz\": MID$(t$(1), 3) = a$: PRINT t$(1)\n",
     (), b"aXYdef\r\naXYd12\r\nazYd126\r\nxya\r\n", 0),
    ("mid-statement-past-end", "a$ = \"ab\"\nMID$(a$, 3) = \"x\"\n", (), b"Illegal function call\r\n", 12),
    # SLEEP without an argument waits for a key (the first byte of input); COLOR with one
    # argument sets the foreground alone; SCREEN 0 and WIDTH 80 do nothing
    ("sleep-key-color-one", "SCREEN 0: WIDTH 80\nPRINT \"a\";: SLEEP: PRINT \"b\";: COLOR 12: PRINT \"c\"\n", (),
     b"ab\x1b[1;31mc\r\n", 0, b"k"),
    ("inkey-at-end", "k$ = INKEY$: PRINT LEN(k$)\n", (), b"0\r\n", 0),
    ("str-of-kinds", "defint i\nDEFDBL x\ni = -12: x = 2.5\nPRINT STR$(i); STR$(x); STR$(i / 4); \"|\"; STR$(TIME > 0)\n", (),
     b"-122.5-3|1\r\n", 0),
    ("undeclared-text-is-empty", "PRINT LEN(never$); \"[\"; never$; \"]\"\nnever$ = \"now\"\nPRINT never$\n", (),
     b"0[]\r\nnow\r\n", 0),
    ("defstr-empties-again", "defstr s$\ns$ = \"abc\"\ndefstr s$\nPRINT LEN(s$)\n", (), b"0\r\n", 0),
    # ---- IF
    ("if-single-line-nested", "defint i\ni = 1\nIF i THEN IF i > 5 THEN PRINT \"big\" ELSE PRINT \"small\"\n"
     "IF i = 2 THEN PRINT \"two\": PRINT \"still\" ELSE PRINT \"not\": PRINT \"two\"\n", (),
     b"small\r\nnot\r\ntwo\r\n", 0),
    ("if-block", "defint i\nFOR i = 1 TO 4\n  IF i = 1 THEN\n    PRINT \"one\";\n  ELSEIF i = 2 THEN\n    PRINT \"two\";\n"
     "  ELSEIF i = 3 THEN\n    PRINT \"three\";\n  ELSE\n    PRINT \"many\";\n  END IF\nNEXT i\nPRINT\n", (),
     b"onetwothreemany\r\n", 0),
    ("if-text-length", "p$ = \"\"\nIF NOT LEN(p$) THEN PRINT \"empty\"\np$ = \"x\"\nIF LEN(p$) THEN PRINT \"full\"\n", (),
     b"empty\r\nfull\r\n", 0),
    # ---- FOR: count-based, the end read once, whatever the body does to the variable
    ("for-count-based", "defint i, n\nFOR i = 1 TO 3: PRINT i;: i = 10: NEXT: PRINT\nFOR i = 5 TO 1: PRINT \"x\": NEXT: PRINT i\n"
     "n = 3\nFOR i = 1 TO n: n = 1: PRINT i;: NEXT: PRINT \" \"; i\n", (), b"11111\r\n5\r\n123 4\r\n", 0),
    ("for-nested-exit", "defint i, j\nFOR i = 1 TO 3\n  FOR j = 1 TO 3\n    IF j > i THEN EXIT FOR\n    PRINT j;\n  NEXT j\n"
     "  PRINT \"/\";\nNEXT i\nPRINT\nFOR i = 1 TO 10: IF i = 3 THEN EXIT FOR\nNEXT: PRINT i\n", (), b"1/12/123/\r\n3\r\n", 0),
    ("for-float-bounds", "defint i\nFOR i = 0.6 TO 2.4: PRINT i;: NEXT: PRINT\n", (), b"12\r\n", 0),
    # ---- DO, WHILE, GOTO
    ("do-loops", "defint i\nDO: i = i + 1: LOOP UNTIL i >= 3: PRINT i\nDO WHILE i < 5: i = i + 1: LOOP: PRINT i\n"
     "DO UNTIL i = 7: i = i + 1: LOOP: PRINT i\nDO: i = i + 1: LOOP WHILE i < 9: PRINT i\n"
     "DO: i = i + 1: IF i = 12 THEN EXIT DO\nLOOP: PRINT i\nWHILE i > 10: i = i - 1: WEND: PRINT i\n", (),
     b"3\r\n5\r\n7\r\n9\r\n12\r\n10\r\n", 0),
    ("goto", "defint i\nagain:\ni = i + 1\nIF i < 3 THEN GOTO again\nPRINT i\nGOTO done\nPRINT \"skipped\"\ndone: PRINT \"done\"\n",
     (), b"3\r\ndone\r\n", 0),
    # ---- procedures
    ("procedures-never-called", "PRINT \"main\"\nSUB Spare\n  PRINT \"spare\"\nEND SUB\nFUNCTION unused$\n  unused$ = \"u\"\n"
     "END FUNCTION\n", (), b"main\r\n", 0),
    # ---- command line and environment
    ("command-line", "defint i\nPRINT COMMANDCOUNT\nFOR i = 1 TO COMMANDCOUNT + 1: PRINT \"[\"; COMMAND$(i); \"]\";: NEXT\n"
     "PRINT LEN(COMMAND$(-1)); RIGHT$(COMMAND$(0), 4)\n", ("a", "b c"), b"2\r\n[a][b c][]0line\r\n", 0),
    ("environ", "defint i\nENVIRON \"TQX=1\"\nPRINT ENVIR$(\"TQX\")\nFOR i = 1 TO 2: ENVIRON \"V\" + STR$(i) + \"=\" + STR$(i * 10): NEXT\n"
     "PRINT ENVIR$(\"V1\"); \" \"; ENVIR$(\"V2\")\nn$ = \"V1\"\nPRINT ENVIR$(n$)\n", (), b"1\r\n10 20\r\n10\r\n", 0),
    # ---- objects
    ("string-members", "s$ = \"abc\"\nPRINT s$.Size; s$.Position\ns$.Position = 1\nPRINT s$.Position\n"
     "l$.Add \"one\": l$.Add \"two\"\nl$.Position = 0\nPRINT TALLY(l$, CHR$(13) + CHR$(10)); l$.ReadLine; \"|\"; l$.ReadLine\n", (),
     b"33\r\n1\r\n2one|two\r\n", 0),
    ("date-object", "DIM d AS DATE\nd.LoadInt 86400 + 3661\nPRINT d.Year; \"-\"; d.Month; \"-\"; d.Day; \" \"; d.Hour; d.Minute; "
     "d.Second; \" \"; d.SaveInt\nd.Year = 1999\nPRINT d.SaveInt\n", (), b"1970-1-2 111 90061\r\n915238861\r\n", 0),
    ("file-object", "DIM f AS FILE\ndefint i\nKILL \"t.dat\"\nf.Open \"t.dat\", 65535\nFOR i = 1 TO 3: f.Write i: NEXT\n"
     "PRINT f.Position; f.Size\nf.Position = 4\nf.Read i\nPRINT i; f.EOF\nf.Close\nPRINT f.handle\nKILL \"t.dat\"\n", (),
     b"1212\r\n20\r\n0\r\n", 0),
    # ---- procedures: call forms, locals over globals, parameters copied in,
    # results by the name, early exits, a fresh result every call
    ("procedures", 'defint n, r\ndefstr g$\ng$ = "global"\nShow\nShow()\nCALL Show\nCALL Show()\nGreet "a", 2\nGreet("b", 1)\nr = Twice(21): PRINT r; Twice(1) + Twice(2)\nPRINT Wrap$("x"); Wrap$(Wrap$("y"))\nPRINT Half(5); Half(3)\nPRINT Empty$; "|"; Early(0); Early(1)\nSUB Show\n  PRINT g$; " "; n\n  n = n + 1\nEND SUB\nSUB Greet (who$, times)\n  defint i\n  defstr g$\n  g$ = "local"\n  FOR i = 1 TO times: PRINT who$; g$; i: NEXT\nEND SUB\nFUNCTION Twice (x)\n  Twice = x * 2\nEND FUNCTION\nFUNCTION Wrap$ (t$)\n  Wrap$ = "[" + t$ + "]"\nEND FUNCTION\nFUNCTION Half (x AS DOUBLE) AS DOUBLE\n  Half = x / 2\nEND FUNCTION\nFUNCTION Empty$\nEND FUNCTION\nFUNCTION Early (k)\n  Early = 7\n  IF k THEN EXIT FUNCTION\n  Early = 8\nEND FUNCTION\n', (),
     b"global 0\r\nglobal 1\r\nglobal 2\r\nglobal 3\r\nalocal1\r\nalocal2\r\nblocal1\r\n426\r\n[x][[y]]\r\n"
     b"2.51.5\r\n|87\r\n", 0),
    # A text the main body uses is the main program's, also in a procedure
    # whose text stands before that use; one only the procedure uses is its own.
    ("main-texts-in-procedures", 'SUB Show\n  PRINT "["; a$; "]"; c$\n  c$ = "p"\n  b$ = "q"\nEND SUB\na$ = "x"\nShow\nShow\nPRINT "{"; b$; "}"\n',
     (), b"[x]\r\n[x]p\r\n{q}\r\n", 0),
    # Arguments that call procedures are made left to right.
    ("procedure-arguments-in-order", 'defint n\nShow Next1, Next1, Next1\nGreet Tag$, Tag$\nSUB Show (a, b, c)\n  PRINT a; b; c\nEND SUB\nSUB Greet (x$, y$)\n  PRINT x$; y$\nEND SUB\nFUNCTION Next1\n  n = n + 1\n  PRINT "n"; n;\n  Next1 = n\nEND FUNCTION\nFUNCTION Tag$\n  n = n + 1\n  Tag$ = STR$(n)\nEND FUNCTION\n', (), b"n1n2n3123\r\n45\r\n", 0),
    # ---- recursion: a procedure in a cycle of calls has its parameters and
    # variables once per call, zero or empty at entry
    ("hanoi", 'Hanoi 3, "A", "C", "B"\nSUB Hanoi (n, from$, dest$, via$)\n  IF n = 0 THEN EXIT SUB\n'
     '  Hanoi n - 1, from$, via$, dest$\n  PRINT n; " "; from$; "->"; dest$\n  Hanoi n - 1, via$, dest$, from$\nEND SUB\n', (),
     b"1 A->C\r\n2 A->B\r\n1 C->B\r\n3 A->C\r\n1 B->A\r\n2 B->C\r\n1 A->C\r\n", 0),
    ("ackermann", "PRINT Ack(2, 3)\nFUNCTION Ack (m, n)\n  IF m = 0 THEN Ack = n + 1: EXIT FUNCTION\n"
     "  IF n = 0 THEN Ack = Ack(m - 1, 1): EXIT FUNCTION\n  Ack = Ack(m - 1, Ack(m, n - 1))\nEND FUNCTION\n", (), b"9\r\n", 0),
    ("quicksort-recursive", "DIM a(1 TO 1000)\ndefint i, x, bad\nx = 12345\nFOR i = 1 TO 1000\n"
     "  x = (x * 1103 + 12345) MOD 65536: a(i) = x - 32768\nNEXT\nQSort 1, 1000\n"
     "FOR i = 2 TO 1000: IF a(i - 1) > a(i) THEN bad = bad + 1\nNEXT\nPRINT \"sorted\"; bad; a(1) <= a(1000)\n"
     "SUB QSort (lo, hi)\n  DIM i AS INTEGER, j AS INTEGER, p AS INTEGER\n  IF lo >= hi THEN EXIT SUB\n"
     "  p = a((lo + hi) \\ 2): i = lo: j = hi\n  DO WHILE i <= j\n    DO WHILE a(i) < p: i = i + 1: LOOP\n"
     "    DO WHILE a(j) > p: j = j - 1: LOOP\n    IF i <= j THEN SWAP a(i), a(j): i = i + 1: j = j - 1\n  LOOP\n"
     "  QSort lo, j\n  QSort i, hi\nEND SUB\n", (), b"sorted01\r\n", 0),
    # Texts per call: the parameter, a local and the result of each call
    # stay its own while deeper calls run, and the result survives the
    # return; EXIT FUNCTION gives them back as the end does.
    ("recursive-text-function", 'PRINT Rev$("recursion"); "|"; Rev$(""); "|"; Rev$(Rev$("ab") + "c")\n'
     'FUNCTION Rev$ (s$)\n  DIM t$ AS STRING\n  IF LEN(s$) <= 1 THEN Rev$ = s$: EXIT FUNCTION\n  t$ = LEFT$(s$, 1)\n'
     '  Rev$ = t$\n  Rev$ = Rev$(MID$(s$, 2)) + t$\nEND FUNCTION\n', (), b"noisrucer||cab\r\n", 0),
    ("mutual-recursion", "PRINT IsEven(10); IsEven(7); Parity$(5)\nFUNCTION IsEven (n)\n"
     "  IF n = 0 THEN IsEven = 1 ELSE IsEven = IsOdd(n - 1)\nEND FUNCTION\nFUNCTION IsOdd (n)\n"
     "  IF n = 0 THEN IsOdd = 0 ELSE IsOdd = IsEven(n - 1)\nEND FUNCTION\n"
     'FUNCTION Parity$ (n)\n  IF n = 0 THEN Parity$ = "e" ELSE Parity$ = Other$(n - 1) + "."\nEND FUNCTION\n'
     'FUNCTION Other$ (n)\n  IF n = 0 THEN Other$ = "o" ELSE Other$ = Parity$(n - 1) + "."\nEND FUNCTION\n', (),
     b"10o.....\r\n", 0),
    # BYREF reaches the caller's variable through every level; an array
    # parameter is the caller's array, of any type and dimensions.
    ("recursion-byref-and-arrays", "DIM a(1 TO 5) AS INTEGER, m(2, 3) AS DOUBLE, w$(3)\ndefint i, total\n"
     "FOR i = 1 TO 5: a(i) = i * i: NEXT\nw$(2) = \"two\"\nSumUp a(), 5, total\n"
     "PRINT total; \" \"; LBOUND(a); UBOUND(a); \" \"; LBOUND(m, 2); UBOUND(m, 2)\nFill m()\nPRINT m(2, 3); \" \"; UBOUND(w$)\n"
     "Say w$()\nPRINT UBOUND(w$); w$(1)\nSUB SumUp (v() AS INTEGER, n, BYREF acc)\n  IF n < LBOUND(v) THEN EXIT SUB\n"
     "  acc = acc + v(n)\n  SumUp v(), n - 1, acc\nEND SUB\nSUB Fill (x() AS DOUBLE)\n  DEFINT r, c\n"
     "  FOR r = 0 TO UBOUND(x, 1): FOR c = 0 TO UBOUND(x, 2): x(r, c) = r + c / 10: NEXT: NEXT\nEND SUB\n"
     "SUB Say (t$())\n  PRINT t$(2); LEN(t$(1))\n  REDIM PRESERVE t$(1)\n  t$(1) = \"one\"\nEND SUB\n", (),
     b"55 15 03\r\n2.3 3\r\ntwo0\r\n1one\r\n", 0),
    ("bounds-of-no-array", "DIM a(3)\nPRINT UBOUND(a); LBOUND(a, 1)\nERASE a\nPRINT UBOUND(a, 2)\n", (),
     b"30\r\nArray index error  \r\n", 4),
    # Recursion without end stops at the stack's limit, as an error.
    ("recursion-without-end", "Down 1\nSUB Down (n)\n  Down n + 1\nEND SUB\n", (), b"Out of stack space \r\n", 16),
    # A thread's stack likewise: the thread ends with the error's status, the
    # main body goes on.
    ("recursion-without-end-in-a-thread", "defint id, code\nid = THREADSTART(W, 1)\ncode = THREADWAIT(id)\n"
     "PRINT \"main goes on\"; code\nFUNCTION W (n)\n  W = Down(n)\nEND FUNCTION\n"
     "FUNCTION Down (n)\n  Down = Down(n + 1) + 1\nEND FUNCTION\n", (), b"Out of stack space \r\nmain goes on16\r\n", 0),
    # Recursion that ends, in a thread: its stack is its own, wherever it lies.
    ("recursion-in-a-thread", "defint id, code\nid = THREADSTART(Depth, 100)\ncode = THREADWAIT(id)\nPRINT code\n"
     "FUNCTION Depth (n)\n  IF n = 0 THEN Depth = 0 ELSE Depth = 1 + Depth(n - 1)\nEND FUNCTION\n", (), b"100\r\n", 0),
    # STATIC keeps a count from call to call while a DIM restarts at 0 (a
    # recursive procedure's own), DIM SHARED and SHARED reach the main
    # program's variables; forward DECLAREs that agree with their definitions.
    ("static-and-shared", "DECLARE SUB Counter ()\nDECLARE FUNCTION Depth$ (n AS INTEGER)\nDIM SHARED total AS INTEGER\n"
     "DIM x AS INTEGER\nx = 5: total = 100\nCounter: Counter: Counter\nPRINT Depth$(3)\nShowX\n"
     "SUB Counter\n  STATIC calls AS INTEGER\n  DIM fresh AS INTEGER\n  calls = calls + 1: fresh = fresh + 1\n"
     "  PRINT calls; fresh; total\n  IF calls < 3 THEN Counter\nEND SUB\n"
     "FUNCTION Depth$ (n AS INTEGER)\n  STATIC seen AS INTEGER, s(2)\n  seen = seen + 1: s(1) = s(1) + 1\n"
     "  IF n = 0 THEN Depth$ = STR$(seen) + STR$(s(1)): EXIT FUNCTION\n  Depth$ = Depth$(n - 1) + \"<\"\nEND FUNCTION\n"
     "SUB ShowX\n  SHARED x\n  PRINT \"x\"; x\nEND SUB\n", (),
     b"11100\r\n21100\r\n31100\r\n41100\r\n51100\r\n44<<<\r\nx5\r\n", 0),
    ("option-base", "DIM a(3)\nOPTION BASE 1\nDIM b(3), c(0 TO 2, 4)\n"
     "PRINT LBOUND(a); LBOUND(b); UBOUND(b); LBOUND(c, 1); LBOUND(c, 2)\nb(1) = 7: PRINT b(1)\nPRINT b(0)\n", (),
     b"01301\r\n7\r\nArray index error  \r\n", 4),
    # ---- BYREF, VARPTR, a thread and a timer routine
    ("routines", 'DIM t AS TIMER\ndefint x, id, code, counter\nx = 25\nBump x\nBump x\nPRINT x\nid = THREADSTART(Worker, VARPTR(x))\ncode = THREADWAIT(id)\nPRINT code; " "; x\nt.ontimer = Tick\nt.interval = 20\nt.enabled = 1\nDO: SLEEP 0.01: LOOP UNTIL counter >= 1\nPRINT "ticked"; counter\nSUB Bump (BYREF p)\n  p = p + 1\nEND SUB\nFUNCTION Worker (BYREF p)\n  p = p * 2\n  Worker = 4\nEND FUNCTION\nSUB Tick\n  counter = counter + 1\nEND SUB\n', (), b"27\r\n4 54\r\nticked1\r\n", 0),
    # A procedure that a timer or a thread runs has its variables once per
    # call: the main body's call in progress keeps its own FOR counter, sum
    # and argument while the timer and the thread call the same FUNCTION.
    ("routines-call-what-the-main-body-runs",
     "DIM t AS TIMER\ndefint k, ticks, id, bad\nt.ontimer = Tick\nt.interval = 5\nt.repeated = 1\nt.enabled = 1\n"
     "id = THREADSTART(W, 20)\nFOR k = 1 TO 4\n  PRINT Cnt(30, 1); \" \";\nNEXT\nbad = THREADWAIT(id)\nt.enabled = 0\n"
     "PRINT ticks > 0; bad\nSUB Tick\n  IF Cnt(3, 0) = 3 THEN ticks = ticks + 1\nEND SUB\n"
     "FUNCTION W (n)\n  DIM j AS INTEGER, wrong AS INTEGER\n  FOR j = 1 TO n\n    IF Cnt(j, 1) <> j THEN wrong = wrong + 1\n  NEXT\n"
     "  W = wrong\nEND FUNCTION\n"
     "FUNCTION Cnt (m, p)\n  DIM s AS DOUBLE, i AS INTEGER\n  FOR i = 1 TO m\n    s = s + 1\n    IF p THEN SLEEP 0.002\n  NEXT\n"
     "  Cnt = s\nEND FUNCTION\n", (), b"30 30 30 30 10\r\n", 0),
    # ---- arrays: elements checked against the bounds; DIM and REDIM zero them
    ("arrays", "DIM a(3), m(1 TO 2, -1 TO 1) AS DOUBLE, s$(2), b$(2) AS STRING\ndefint i, j\n"
     "FOR i = 0 TO 3: a(i) = i * 10: NEXT\nPRINT a(0); a(3); a(1.5); a(a(1) / 10 + 1)\n"
     "FOR i = 1 TO 2: FOR j = -1 TO 1: m(i, j) = i + j / 4: NEXT: NEXT\nPRINT m(1, -1); \" \"; m(2, 1); \" \"; m(1, 0)\n"
     "s$(1) = \"ab\": s$(2) = s$(1) + \"c\": b$(0) = s$(2)\nPRINT s$(2); LEN(s$(0)); b$(0); UCASE$(s$(1))\n"
     "a(2) = a(2) + 1: PRINT a(2)\n", (), b"0302020\r\n0.75 2.25 1\r\nabc0abcAB\r\n21\r\n", 0),
    ("arrays-redim-erase", "defint i, n\nDIM a(2), t$(1)\nGOSUB fill\nREDIM PRESERVE a(3): GOSUB show\nREDIM PRESERVE a(1): "
     "REDIM PRESERVE a(3): GOSUB show\nGOSUB fill: ERASE a: GOSUB show\nGOSUB fill: DIM a(3): GOSUB show\n"
     "t$(0) = \"x\": t$(1) = STRING$(300, \"y\"): REDIM t$(2): PRINT LEN(t$(0)); LEN(t$(1))\n"
     "t$(1) = \"z\": ERASE t$: PRINT LEN(t$(1)); \"|\"; t$(1); \"|\"\nEND\n"
     "fill: FOR i = 0 TO 2: a(i) = i + 1: NEXT: RETURN\nshow: FOR i = 0 TO 3: PRINT a(i);: NEXT: PRINT: RETURN\n",
     (), b'1230\r\n1200\r\n0000\r\n0000\r\n00\r\n0||\r\n', 0),
    ("array-bounds", "DIM a(1 TO 3)\na(3) = 1: PRINT a(3)\nPRINT a(4)\n", (), b"1\r\nArray index error  \r\n", 4),
    ("array-before-dim", "PRINT \"x\"\nPRINT a(0)\nDIM a(1)\n", (), b"x\r\nArray index error  \r\n", 4),
    # ---- operators and functions beyond the programs' own
    ("integer-operators", "defint i\ni = -7\nPRINT 7 MOD 3; i MOD 3; 7 MOD -3; 7 \\ 2; i \\ 2; 7.5 \\ 2; 2 ^ 10; 2 ^ -1; 9 ^ 0.5\n"
     "PRINT 10 - 7 MOD 4; 2 * 3 \\ 4; -2 ^ 2; 7 \\ 2 MOD 2\ni = -2147483647 - 1: PRINT i \\ -1; i MOD -1\n"
     "PRINT 1 MOD 0\n", (), b'1-113-3410240.53\r\n71-41\r\n-21474836480\r\nDivision by zero   \r\n', 7),
    ("more-functions", "s$ = \"hello\"\nPRINT MID$(s$, 2, 3); \"|\"; MID$(s$, 4); \"|\"; MID$(s$, 9); \"|\"; MID$(s$, 0, 2); \"|\"\n"
     "PRINT ASC(\"A\"); ASC(\"\"); ASC(MID$(s$, 2)); VAL(\" -12.5x\"); VAL(\"&HFF\"); VAL(\"z\")\n"
     "PRINT \"[\"; SPACE$(3); \"]\"; LEN(SPACE$(-2)); \"[\"; TRIM$(\"  a b \" + CHR$(9)); \"]\"\n"
     "PRINT ABS(-3); ABS(2.5); SGN(-2); SGN(0); SGN(0.1); SQR(16); INT(-2.5); INT(2.5); FIX(-2.5); FIX(2.7)\n"
     "PRINT STR$(ABS(-3)); STR$(INT(7 / 2)); STR$(ASC(\"a\"))\n", (), b'ell|lo||he|\r\n65-1101-12.52550\r\n[   ]0[a b]\r\n32.5-1014-32-22\r\n3397\r\n', 0),
    # ---- CONST, SELECT CASE, GOSUB, FOR ... STEP, SWAP, INPUT
    ("constants", "CONST n = 3 + 4 * 2\nCONST half = n / 2, big = 2 ^ 40\nCONST t$ = \"ab\" + \"c\", q = n \\ 2 MOD 4\n"
     "CONST neg = -n, wide = 2147483647 + 1\nDIM a(n)\nPRINT n; half; big; t$; q; neg; wide; LEN(t$)\na(n) = n: PRINT a(11)\n",
     (), b'115.51099511627776abc1-1121474836483\r\n11\r\n', 0),
    ("select-case", "defint i\nFOR i = 0 TO 6\n  SELECT CASE i\n  CASE 0: PRINT \"zero\";\n  CASE 1, 2: PRINT \"few\";\n"
     "  CASE 3 TO 4, IS > 5: PRINT \"some\";\n  CASE ELSE\n    PRINT \"else\";\n  END SELECT\nNEXT\nPRINT\n"
     "SELECT CASE HEX$(10)\nCASE HEX$(11): PRINT \"b\"\nCASE \"0000000A\": PRINT \"a\"\nEND SELECT\n"
     "s$ = \"m\"\nSELECT CASE s$\nCASE \"a\" TO \"f\": PRINT \"early\"\nCASE IS >= \"g\": s$ = \"a\": PRINT \"late\"\nCASE ELSE: PRINT \"never\"\nEND SELECT\n"
     "SELECT CASE 2.5\nCASE 2 TO 3: PRINT \"float\"\nEND SELECT\nSELECT CASE 1\nCASE ELSE: PRINT \"only else\"\nEND SELECT\n"
     "SELECT CASE 1\nEND SELECT\n", (), b'zerofewfewsomesomeelsesome\r\na\r\nlate\r\nfloat\r\nonly else\r\n', 0),
    ("gosub-return", "defint i\nGOSUB a: PRINT \"main\"\nFOR i = 1 TO 2: GOSUB b: NEXT: PRINT\nEND\n"
     "a: PRINT \"a\": GOSUB b: PRINT\nRETURN\nb: PRINT \"b\";: RETURN\n", (), b'a\r\nb\r\nmain\r\nbb\r\n', 0),
    ("return-without-gosub", "PRINT \"x\"\nRETURN\n", (), b"x\r\nNo GOSUB for RETURN\r\n", 8),
    ("gosub-too-deep", "defint n\nagain: n = n + 1: IF n > 10000 THEN PRINT \"unbounded\": END\nGOSUB again\n", (),
     b"GOSUB nesting limit\r\n", 9),
    ("for-step", "defint i, s\nFOR i = 1 TO 10 STEP 3: PRINT i;: NEXT: PRINT \" \"; i\nFOR i = 10 TO 1 STEP -4: PRINT i;: NEXT: PRINT\n"
     "FOR i = 1 TO 5 STEP -1: PRINT \"x\";: NEXT: FOR i = 5 TO 1 STEP 1: PRINT \"y\";: NEXT: PRINT i\n"
     "s = 2: FOR i = 1 TO 6 STEP s: s = 5: PRINT i;: NEXT: PRINT\ns = 0: FOR i = 1 TO 3 STEP s: PRINT \"z\": NEXT: PRINT i\n"
     "FOR i = 0 TO 2.5 STEP 1: PRINT i;: NEXT: PRINT\nFOR i = 2147483640 TO 2147483647 STEP 5: PRINT i;: NEXT: PRINT\n", (), b'14710 13\r\n1062\r\n5\r\n135\r\n1\r\n012\r\n21474836402147483645\r\n', 0),
    ("input", "defint n\nLINE INPUT \"line? \"; a$\nINPUT \"n\", n\nDIM d AS DOUBLE, k(1)\nINPUT d: INPUT k(1)\nPRINT \"[\"; a$; \"]\"; n; d; k(1)\n",
     (), b'line? n[a, b]2-12.57\r\n', 0, b"a, b\n2.5\n-1.25e1\n7,8\n"),
    # ---- literals and operators as a user reads them
    # Negating a literal twice gives the literal; a CONST folds it so too.
    ("literal-negation", "CONST C = -(-2.5)\nPRINT -(-3.5); \" \"; - -2.5; \" \"; -(-2147483648); \" \"; ABS(-(-0.5)); "
     "\" \"; C; \" \"; 2 * -(-0.25)\nPRINT -&H80000000; \" \"; 4294967296; \" \"; 2147483648\n"
     "defint i\ni = -2147483647 - 1: PRINT -i\n", (), b"3.5 2.5 2147483648 0.5 2.5 0.5\r\n2147483648 4294967296 2147483648\r\n"
     b"2147483648\r\n", 0),
    # ^ groups from the left and binds tighter than unary minus; XOR looser than AND.
    ("operator-grouping", "CONST P = 2 ^ 3 ^ 2\nPRINT 2 ^ 3 ^ 2; \" \"; P; \" \"; -2 ^ 2; \" \"; 2 ^ -1 ^ 2; \" \"; 2 ^ 3 * 2; "
     "\" \"; 6 XOR 3 AND 1\n", (), b"64 64 -4 0.25 16 7\r\n", 0),
    # A fractional literal is the DOUBLE nearest to it.
    ("fractional-literals-are-doubles", "DIM d AS DOUBLE\nCONST c = 0.1\nd = 0.1: PRINT d = 0.1; d <> 0.1; d = c; "
     "0.1 + 0.2 = 0.3; 0.5 + 0.25 = 0.75\nd = 0.5: PRINT d <= 0.5; d < 0.5; d >= 0.5\n", (), b"10101\r\n101\r\n", 0),
    ("continuation-after-tab", "PRINT 1 +\t_\n 2\nPRINT 3 + _\t \n 4\n", (), b"3\r\n7\r\n", 0),
    ("block-else-with-comment", "defint i\ni = 2\nIF i = 1 THEN\n  PRINT \"one\"\nELSE REM why\n  PRINT \"other\"\nEND IF\n",
     (), b"other\r\n", 0),
    # ---- FOR: the end and the step stored as the variable stores them
    ("for-end-and-step-as-stored", "defint i\nFOR i = 1 TO 2.5: PRINT i;: NEXT: PRINT\nFOR i = 2 TO 3.5: PRINT i;: NEXT: PRINT\n"
     "FOR i = 1 TO 2.5 STEP 1: PRINT i;: NEXT: PRINT\nFOR i = 5 TO 0 STEP -2.5: PRINT i;: NEXT: PRINT\n"
     "FOR i = 1 TO 0.5 STEP 1: NEXT: PRINT i\nFOR i = 2147483640 TO 2147483647 STEP 5: NEXT: PRINT i\n"
     "FOR i = 2147483646 TO 2147483647: NEXT: PRINT i\nFOR i = -2 TO 2147483647: IF i = 1 THEN EXIT FOR\nNEXT: PRINT i\n", (),
     b"12\r\n234\r\n12\r\n531\r\n1\r\n-2147483648\r\n-2147483648\r\n1\r\n", 0),
    # ---- PRINT shows each item before the next is made
    ("print-items-before-a-fault", "DIM a(2)\ndefint i\ni = 3\nPRINT \"before\"; a(i)\n", (), b"beforeArray index error  \r\n", 4),
    ("print-items-before-division", "defint i\nPRINT \"a\"; 5 \\ i\n", (), b"aDivision by zero   \r\n", 7),
    # ---- arrays: every index against its own dimension
    ("array-index-far-out", "DIM a(9)\na(10000000000) = 5\nPRINT a(0)\n", (), b"Array index error  \r\n", 4),
    ("array-index-wrapping", "DIM a(9)\ndefint i\ni = 1073741824\na(i) = 5\nPRINT a(0)\n", (), b"Array index error  \r\n", 4),
    ("array-index-per-dimension", "DIM a(2, 2)\na(3, 0) = 7\nPRINT a(0, 1)\n", (), b"Array index error  \r\n", 4),
    ("array-negative-lower-bound", "DIM a(-2 TO 2)\na(-2) = 5: a(2) = 7\nPRINT a(-2); a(2); a(0)\n", (), b"570\r\n", 0),
    # A procedure's REDIM of a main-program array resizes that array, also
    # where the REDIM never runs.
    ("redim-in-procedure", "DIM ad(1 TO 3)\nad(2) = 5\nPeek\nGrow\nPRINT ad(2); ad(6)\nOwn\nSUB Peek\n  PRINT ad(2);\n"
     "  IF ad(2) = 0 THEN REDIM ad(1 TO 2)\nEND SUB\nSUB Grow\n  PRINT ad(2);\n  REDIM PRESERVE ad(1 TO 6)\n  ad(6) = 9\n"
     "END SUB\nSUB Own\n  REDIM t(2)\n  t(1) = 4\n  PRINT t(1)\nEND SUB\n", (), b"5559\r\n4\r\n", 0),
    ("procedure-arguments-two-calls", "defint n\nPair Next1, Next1\nSUB Pair (a, b)\n  PRINT a; b\nEND SUB\nFUNCTION Next1\n"
     "  n = n + 1\n  Next1 = n\nEND FUNCTION\n", (), b"12\r\n", 0),
    ("gosub-256-deep", "defint n\nGOSUB down\nPRINT n\nEND\ndown: n = n + 1: IF n < 256 THEN GOSUB down\nRETURN\n", (),
     b"256\r\n", 0),
    # ---- the classic level ($LANG QB): each row's output is the GW-BASIC
    # emulator's (python3-pcbasic) for the same lines numbered, except where
    # said: IEEE digits (1/3 is .3333333, as QBasic prints it), QBasic's LONG
    # literals (100000 * 100 is 10000000) and QBasic's FOR, which leaves a
    # loop that never runs at its start value.
    ("classic-numbers", "$LANG QB\nPRINT 1/3; 2.5; -7; 1/2; 10^7; 10^-5; 1/8; 12345678/10\n"
     "PRINT 100000*100; -1/3; 0; 1/4*1000000; 2^24+1\n", (),
     b" .3333333  2.5 -7  .5  1E+07  .00001  .125  1234567.8 \r\n 10000000 -.3333333  0  250000  1.677722E+07 \r\n", 0),
    # Zeros before a literal's first other digit are not significant: these are SINGLEs,
    # printed fixed while 7 places after the point hold them
    ("classic-small-numbers", "$LANG QB\nPRINT .00001; .000123; .000001234; .01234567; .1234567; 1.234E-05; .001234567#\n", (),
     b" .00001  .000123  1.234E-06  1.234567E-02  .1234567  1.234E-05  .001234567 \r\n", 0),
    # / by zero stops the classic level (trappable, ERR 11); the dialect's quotient is an infinity
    ("classic-float-division-by-zero", "$LANG QB\nON ERROR GOTO h\nX = 0: PRINT 2 / X: PRINT \"on\"\nON ERROR GOTO 0\nPRINT 1 / X\nEND\n"
     "h: PRINT \"err\"; ERR\nRESUME NEXT\n", (),
     b"err 11 \r\non\r\nDivision by zero   \r\n", 7),
    ("classic-str", "$LANG QB\nPRINT STR$(5); STR$(-2.5); \"|\"; LEN(STR$(7)); STR$(1/3)\n", (), b" 5-2.5| 2  .3333333\r\n", 0),
    ("classic-zones", "$LANG QB\nPRINT \"A\", \"B\", \"C\"\nPRINT 1, 2, -3\nPRINT \"x\",\nPRINT \"y\"\n"
     "PRINT \"1234567890123456789012345678901234567890123456789012345678901234567\", \"z\"\nPRINT , \"w\"\n", (),
     b"A             B             C\r\n 1             2            -3 \r\nx             y\r\n"
     b"1234567890123456789012345678901234567890123456789012345678901234567\r\nz\r\n              w\r\n", 0),
    ("classic-tab-spc", "$LANG QB\nPRINT TAB(5); \"a\"; TAB(3); \"b\"; SPC(4); \"c\"\nPRINT \"abcdef\"; TAB(2); \"g\"\n"
     "PRINT SPC(0); \"h\"; TAB(90); \"i\"\n", (), b"    a\r\n  b    c\r\nabcdef\r\n g\r\nh        i\r\n", 0),
    ("classic-wrap", "$LANG QB\nFOR I = 1 TO 25: PRINT I;: NEXT I\nPRINT\n"
     "PRINT \"12345678901234567890123456789012345678901234567890123456789012345678901234567\"; \"abcd\"\n", (),
     b" 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  20  21  22 \r\n 23  24  25 \r\n"
     b"12345678901234567890123456789012345678901234567890123456789012345678901234567\r\nabcd\r\n", 0),
    ("classic-using", "$LANG QB\nPRINT USING \"###.##\"; 3.14159; -2.5\nPRINT USING \"**$##.##\"; 12.5\nPRINT USING \"!\"; \"hello\"\n"
     "PRINT USING \"\\  \\|\"; \"abcdef\"; \"x\"\nPRINT USING \"##\"; 123\nPRINT USING \"+#.##^^^^\"; 12345\n"
     "PRINT USING \"#,###.#-\"; -1234.56\nPRINT USING \"& and &\"; \"a\"; \"b\"\nPRINT USING \"_##\"; 5;\n", (),
     b"  3.14 -2.50\r\n**$12.50\r\nh\r\nabcd|x   |\r\n%123\r\n+1.23E+04\r\n1,234.6-\r\na and b\r\n#5", 0),
    ("classic-write", "$LANG QB\nWRITE 1, \"a\", 2.5, -3, 1/3\nWRITE\nWRITE \"x y\"\n", (),
     b"1,\"a\",2.5,-3,.3333333\r\n\r\n\"x y\"\r\n", 0),
    # The emulator echoes what is typed; a program reading a pipe does not.
    ("classic-input", "$LANG QB\nINPUT \"name\"; N$\nINPUT A, B\nPRINT N$; A + B\nINPUT \"no question\", C\nPRINT C\n", (),
     b"name? ? bob 3 \r\nno question 5 \r\n", 0, b"bob\n1,2\n5\n"),
    ("classic-truth", "$LANG QB\nPRINT 1 < 2; 2 < 1; NOT 0; NOT 5; (3 = 3) AND 7; \"a\" < \"b\"\n", (), b"-1  0 -1 -6  7 -1 \r\n", 0),
    ("classic-for", "$LANG QB\nFOR X = 1 TO 2 STEP 0.5: PRINT X;: NEXT X\nFOR I = 1 TO 3: I = I + 1: PRINT I;: NEXT I: PRINT I\n"
     "FOR J = 5 TO 1: PRINT \"never\": NEXT J: PRINT J\nFOR K = 3 TO 1 STEP -1: PRINT K;: NEXT K: PRINT\n", (),
     b" 1  1.5  2  2  4  5 \r\n 5 \r\n 3  2  1 \r\n", 0),
    # Rows with known answers: QBasic's generator, arrays made by their use
    # (0 to 10), REM as a prefix, PRINT items side by side, DATE$'s form.
    ("classic-rnd", "$LANG QB\nPRINT RND; RND(1); RND(0); RND\n", (), b" .7055475  .533424  .533424  .5795186 \r\n", 0),
    ("classic-implicit", "$LANG QB\nA(10) = 3: B$(2) = \"x\"\nPRINT A(10); A(0); B$(2); C; LEN(D$)\nC = C + 1.5: PRINT C\n", (),
     b" 3  0 x 0  0 \r\n 1.5 \r\n", 0),
    ("classic-single", "$LANG QB\nX = 1/3: Z# = 1#/3: PRINT X; Z#; X * 3; 2#/3; 1D-2; 5!/3\nT = 5: T(2) = 7: PRINT T; T(2); T(0)\n"
     "PRINT \"a\"; TAB(5)\nPRINT \"b\"; SPC(2)\nPRINT \"c\"\nDEFINT I: I = 2.6: PRINT I; IX\n", (),
     b" .3333333  .3333333333333333  1  .6666666666666667  .01  1.666667 \r\n 5  7  0 \r\na   b  c\r\n 3  0 \r\n", 0),
    # HEX$ without leading zeros, as OCT$; the dialect's has 8 digits
    ("classic-hex", "$LANG QB\nPRINT HEX$(255); \" \"; HEX$(0); \" \"; HEX$(-1); \" \"; HEX$(&H10); \" \"; OCT$(8)\n", (),
     b"FF 0 FFFFFFFF 10 10\r\n", 0),
    # DIM without AS gives the name's own type (SINGLE, or its DEF range's);
    # a SINGLE holds its value rounded each time it is stored, a sum in a
    # loop too, and the classic FOR keeps its end as the variable would
    # (5 / .1 + 1 is 51 as a SINGLE). The first three lines as the emulator.
    ("classic-single-stores", "$LANG QB\nDIM T(3): T(1) = 1.875: DEFDBL D: DIM D(1): D(1) = 1# / 3: PRINT T(1); D(1)\n"
     "X = .1: L = 0: FOR I = 1 TO 3: L = L + X: NEXT I: PRINT CDBL(L)\n"
     "S2 = .1: FOR I = 1 TO 5 / S2 + 1: N = N + 1: NEXT I: PRINT N\n"
     "DIM K: K = 2.5: REDIM T(5): T(5) = .5: PRINT K; T(5)\n", (),
     b" 1.875  .3333333333333333 \r\n .300000011920929 \r\n 51 \r\n 2.5  .5 \r\n", 0),
    # The handle of a stream ReadLine read ahead stands at the line's end for what it is given to
    ("readline-handle-offset", "DECLARE FUNCTION lseek LIB \"libc.so.6\" (fd AS INTEGER, offset AS INTEGER, whence AS INTEGER)\n"
     "OPEN \"t.txt\" FOR OUTPUT AS #1: PRINT #1, \"one\": PRINT #1, \"two\": CLOSE #1\n"
     "DIM f AS FILE\nf.Open \"t.txt\", 0\nPRINT f.ReadLine; lseek(f.HANDLE, 0, 1)\n", (), b"one5\r\n", 0),
    ("classic-rem-prefix", "$LANG QB\nREMARKABLE: PRINT 1\nREM1 PRINT 2\nPRINT 3: REMEMBER\n", (), b" 3 \r\n", 0),
    ("classic-side-by-side", "$LANG QB\nK = 2\nPRINT K\"PLUS\"K\"IS\"K + K\n", (), b" 2 PLUS 2 IS 4 \r\n", 0),
    ("classic-date", "$LANG QB\nD$ = DATE$\nPRINT LEN(D$); MID$(D$, 3, 1); MID$(D$, 6, 1); VAL(RIGHT$(D$, 4)) > 2000\n", (),
     b" 10 ---1 \r\n", 0),
    # TAB and SPC in the dialect: the column is kept, numbers print as STR$ does.
    ("tab-dialect", "defint i\ni = 7\nPRINT \"ab\"; TAB(6); i; SPC(2); \"c\"; TAB(2); \"d\"\nPRINT USING \"##.#\"; 2.25\nWRITE i, \"t\", 1.5\n", (),
     b"ab   7  c\r\n d\r\n 2.3\r\n7,\"t\",1.5\r\n", 0),
    ("input-integer-rounds", "defint n\nINPUT n\nPRINT n\nINPUT n\nPRINT n\n", (), b"3\r\n2\r\n", 0, b"2.7\n2.5\n"),
    ("swap", "defint i, j\nDIM d AS DOUBLE, e AS DOUBLE, a(2)\ni = 1: j = 2: SWAP i, j: PRINT i; j\n"
     "d = 1.5: e = -1: SWAP d, e: PRINT d; e\nx$ = \"x\": y$ = STRING$(300, \"y\"): SWAP x$, y$: PRINT LEN(x$); y$\n"
     "a(0) = 5: SWAP a(0), a(2): SWAP i, a(0): PRINT a(0); a(2); i\n", (), b'21\r\n-11.5\r\n300x\r\n250\r\n', 0),
    # ---- files by number
    # PRINT # and WRITE # read back by LINE INPUT # and INPUT #: quoted fields keep their commas, empty fields
    ("file-write-read-back", "DEFINT n\nDEFDBL x\nOPEN \"wr.txt\" FOR OUTPUT AS #1\nPRINT #1, \"plain\"; 42; \" \"; 2.5\n"
     "WRITE #1, \"a,b\", 7, \"\", -1.25\nPRINT #1, \"one\", \"two\";\nPRINT #1, \"\"\nCLOSE #1\n"
     "OPEN \"wr.txt\" FOR INPUT AS #1\nLINE INPUT #1, l$: PRINT \"[\"; l$; \"]\"\n"
     "INPUT #1, a$, n, e$, x: PRINT \"[\"; a$; \"|\"; n; \"|\"; e$; \"|\"; x; \"]\"\n"
     "LINE INPUT #1, l$: PRINT \"[\"; l$; \"]\"; EOF(1)\nCLOSE\n", (),
     b"[plain42 2.5]\r\n[a,b|7||-1.25]\r\n[one\ttwo]1\r\n", 0),
    # Files of LF and of CR LF line ends, the last line without one, read line by line and field by field
    ("file-line-ends", "DEFINT n, k\nOPEN \"lf.txt\" FOR OUTPUT AS #1\nPRINT #1, \"a\" + CHR$(10) + \"b,c\" + CHR$(10) + \"3\" + CHR$(10) + \"last\";\n"
     "CLOSE\nOPEN \"crlf.txt\" FOR OUTPUT AS 2\nPRINT #2, \"x\" + CHR$(13) + CHR$(10) + \"y\" + CHR$(13) + CHR$(10) + \"z\";\nCLOSE 2\n"
     "OPEN \"lf.txt\" FOR INPUT AS #1\nk = 0\nDO UNTIL EOF(1)\n  LINE INPUT #1, l$: k = k + 1: PRINT k; \"[\"; l$; \"]\"; LEN(l$)\nLOOP\nCLOSE #1\n"
     "OPEN \"crlf.txt\" FOR INPUT AS #1\nWHILE NOT EOF(1): LINE INPUT #1, l$: PRINT \"<\"; l$; \">\"; LEN(l$): WEND\nCLOSE #1\n"
     "OPEN \"lf.txt\" FOR INPUT AS #1\nINPUT #1, a$, b$, c$, n, d$: PRINT a$; \"|\"; b$; \"|\"; c$; \"|\"; n + 1; \"|\"; d$; EOF(1)\nCLOSE\n", (),
     b"1[a]1\r\n2[b,c]3\r\n3[3]1\r\n4[last]4\r\n<x>1\r\n<y>1\r\n<z>1\r\n" b"a|b|c|4|last1\r\n", 0),
    # EOF of an empty file, APPEND adding to a file and creating a missing one, reading past the end
    ("file-empty-append", "KILL \"app.txt\"\nOPEN \"empty.txt\" FOR OUTPUT AS #1: CLOSE #1\nOPEN \"empty.txt\" FOR INPUT AS #1\n"
     "PRINT EOF(1); LOF(1)\nCLOSE\nOPEN \"app.txt\" FOR APPEND AS #3: PRINT #3, \"first\": CLOSE\n"
     "OPEN \"app.txt\" FOR APPEND AS #3: WRITE #3, \"second\", 2: CLOSE\n"
     "OPEN \"app.txt\" FOR INPUT AS #3\nWHILE NOT EOF(3): LINE INPUT #3, l$: PRINT l$: WEND\nLINE INPUT #3, l$\n", (),
     b"10\r\nfirst\r\n\"second\",2\r\nInput past end of file\r\n", 25),
    # BINARY: numbers and texts at byte positions; RANDOM: records of LEN bytes by number; LOF, LOC, SEEK
    ("file-binary-random", "DEFINT i, n\nDEFDBL x\nOPEN \"gp.bin\" FOR BINARY AS #1\ni = 258: PUT #1, 1, i\n"
     "x = 2.5: PUT #1, , x\ns$ = \"abc\": PUT #1, 20, s$\nPRINT LOF(1); \" \"; SEEK(1); \" \"; LOC(1)\n"
     "GET #1, 1, n: PRINT n\nGET #1, 5, x: PRINT x\ns$ = \"..\": GET #1, 21, s$: PRINT s$\n"
     "SEEK #1, 2: GET #1, , n: PRINT n; \" \"; SEEK(1)\nCLOSE #1\n"
     "OPEN \"gp.dat\" FOR RANDOM AS #2 LEN = 8\nFOR i = 1 TO 3: x = i * 1.5: PUT #2, i, x: NEXT\n"
     "GET #2, 2, x: PRINT x; \" \"; LOF(2); \" \"; LOC(2); \" \"; SEEK(2)\nPUT #2, , x: PRINT LOF(2)\nGET #2, 1, x: GET #2, , x: PRINT x\nCLOSE\n",
     (), b"22 23 22\r\n258\r\n2.5\r\nbc\r\n1 6\r\n3 24 2 3\r\n24\r\n3\r\n", 0),
    # FREEFILE, the GW-BASIC form of OPEN, INPUT$, NAME, MKDIR and RMDIR
    ("file-freefile-name-dirs", "DEFINT n, m\nKILL \"nm2.txt\"\nn = FREEFILE: OPEN \"O\", #n, \"nm.txt\": m = FREEFILE: PRINT n; m\n"
     "PRINT #n, \"hello\": CLOSE n\nOPEN \"a\", n, \"nm.txt\": PRINT #n, \"again\": CLOSE\n"
     "NAME \"nm.txt\" AS \"nm2.txt\"\nPRINT FILEEXISTS(\"nm.txt\"); FILEEXISTS(\"nm2.txt\")\n"
     "OPEN \"I\", 1, \"nm2.txt\": PRINT INPUT$(3, #1); \"|\"; INPUT$(4, 1); \"|\"; SEEK(1): CLOSE\n"
     "MKDIR \"nmdir\": PRINT DIREXISTS(\"nmdir\");: RMDIR \"nmdir\": PRINT DIREXISTS(\"nmdir\")\n", (),
     b"12\r\n01\r\nhel|lo\r\n|8\r\n10\r\n", 0),
    # PRINT # USING formats each item into its field; the format repeats
    ("file-print-using", "DEFINT n\nOPEN \"us.txt\" FOR OUTPUT AS #1\nn = 7\nPRINT #1, USING \"##.## & #\"; 3.14159; \"pi\"; n\n"
     "PRINT #1, USING \"[###]\"; 1; 22; 333;\nPRINT #1, \"!\"\nCLOSE\nOPEN \"us.txt\" FOR INPUT AS #1\n"
     "WHILE NOT EOF(1): LINE INPUT #1, l$: PRINT l$: WEND\n", (), b" 3.14 pi 7\r\n[  1][ 22][333]!\r\n", 0),
    # Bad input. A line of 10 MB: the default heap of 8 MiB cannot hold it ("Insufficient memory", never a
    # crash); with $HEAP 64M it reads whole
    ("file-line-10mb", "DEFINT k\nOPEN \"l10.txt\" FOR OUTPUT AS #1\na$ = STRING$(1048576, \"h\")\n"
     "FOR k = 1 TO 10: PRINT #1, a$;: NEXT\nPRINT #1, \"\": PRINT #1, \"after\";\nCLOSE\na$ = \"\"\n"
     "PRINT \"written\"\nOPEN \"l10.txt\" FOR INPUT AS #1\nLINE INPUT #1, l$\nPRINT \"never\"\n", (),
     b"written\r\nInsufficient memory\r\n", 3),
    ("file-line-10mb-heap-64m", "$HEAP 64M\nDEFINT k\nOPEN \"l10h.txt\" FOR OUTPUT AS #1\na$ = STRING$(1048576, \"h\")\n"
     "FOR k = 1 TO 10: PRINT #1, a$;: NEXT\nPRINT #1, \"\": PRINT #1, \"after\";\nCLOSE\na$ = \"\"\n"
     "PRINT \"written\"\nOPEN \"l10h.txt\" FOR INPUT AS #1\nLINE INPUT #1, l$\n"
     "PRINT LEN(l$); LEFT$(l$, 2); RIGHT$(l$, 2)\nLINE INPUT #1, l$: PRINT l$; EOF(1)\n", (),
     b"written\r\n10485760hhhh\r\nafter1\r\n", 0),
    # A binary file read by LINE INPUT #: lines end at each LF only, NUL and CR bytes are text
    ("file-binary-lines", "DEFINT k\nOPEN \"bin.dat\" FOR OUTPUT AS #1\nFOR k = 0 TO 511: PRINT #1, CHR$(k MOD 256);: NEXT\n"
     "CLOSE\nOPEN \"bin.dat\" FOR INPUT AS #1\nDO UNTIL EOF(1)\n"
     "  LINE INPUT #1, l$: PRINT LEN(l$); ASC(l$); ASC(RIGHT$(l$, 1)); INSTR(l$, CHR$(13))\nLOOP\n"
     "PRINT LOF(1); SEEK(1)\n", (),
     b"10090\r\n2551193\r\n245112553\r\n512513\r\n", 0),
    # 255 numbers open at once: FREEFILE then has none, #256 is no file number; each file reads back
    ("file-255-open", "DEFINT k, n, total\nON ERROR GOTO h\n"
     "FOR k = 1 TO 255: OPEN \"many\" + STR$(k) + \".txt\" FOR OUTPUT AS #k: PRINT #k, k: NEXT\n"
     "PRINT \"open\"\nk = FREEFILE\nOPEN \"many256.txt\" FOR OUTPUT AS #256\nCLOSE #7: PRINT FREEFILE\n"
     "CLOSE\nFOR k = 1 TO 255\n"
     "  OPEN \"many\" + STR$(k) + \".txt\" FOR INPUT AS #k: INPUT #k, n: total = total + n: CLOSE #k: KILL \"many\" + STR$(k) + \".txt\"\n"
     "NEXT\nPRINT total; FILEEXISTS(\"many256.txt\")\nEND\nh:\nPRINT \"[ERR\"; ERR; \"]\";\n"
     "RESUME NEXT\n", (),
     b"open\r\n[ERR67][ERR52]7\r\n326400\r\n", 0),
    # A file deleted by another program while open: its number goes on reading (and in BINARY writing) what it
    # holds; the name is gone
    ("file-deleted-while-open", "OPEN \"del.txt\" FOR OUTPUT AS #1: PRINT #1, \"one\": PRINT #1, \"two\";: CLOSE\n"
     "OPEN \"del.txt\" FOR INPUT AS #1\nSHELL \"/bin/rm del.txt\"\nPRINT FILEEXISTS(\"del.txt\"); LOF(1)\n"
     "LINE INPUT #1, a$: LINE INPUT #1, b$: PRINT a$; b$; EOF(1)\nCLOSE\n"
     "OPEN \"del2.txt\" FOR BINARY AS #2\nSHELL \"/bin/rm del2.txt\"\nPUT #2, 1, a$: b$ = \"...\"\n"
     "GET #2, 1, b$: PRINT b$; LOF(2)\nCLOSE\nON ERROR GOTO h\nOPEN \"del2.txt\" FOR INPUT AS #2\nEND\n"
     "h:\nPRINT \"ERR\"; ERR\nRESUME NEXT\n", (),
     b"08\r\nonetwo1\r\none3\r\nERR53\r\n", 0),
    # KILL of a file a number holds open is "File already open" (55), by any name of it, and the file stays;
    # closed, it goes. Trapped, then untrapped: a program without ON ERROR ends, a missing file still let be
    ("kill-open-file", "OPEN \"ko.txt\" FOR OUTPUT AS #1: PRINT #1, \"kept\"\nON ERROR GOTO h\n"
     "KILL \"ko.txt\"\nKILL \"./ko.txt\"\nCLOSE #1\nOPEN \"ko.txt\" FOR INPUT AS #3: LINE INPUT #3, a$: PRINT a$\n"
     "CLOSE #3: KILL \"ko.txt\"\nPRINT FILEEXISTS(\"ko.txt\")\nEND\nh:\nPRINT \"[\"; ERR; \"]\";\nRESUME NEXT\n", (),
     b"[55][55]kept\r\n0\r\n", 0),
    ("kill-open-file-untrapped", "OPEN \"ku.txt\" FOR OUTPUT AS #1\nKILL \"kunone\"\nKILL \"ku.txt\"\nPRINT \"never\"\n", (),
     b"File already open  \r\n", 20),
    # ---- error trapping
    # Each file error trapped with its classic number; RESUME NEXT goes on after the statement that failed
    ("trap-file-errors", "DEFINT n\nON ERROR GOTO h\nOPEN \"tfnone.txt\" FOR INPUT AS #1\nOPEN \"tf.txt\" FOR OUTPUT AS #1\n"
     "PRINT #1, \"x\"\nLINE INPUT #1, a$\nOPEN \"tf.txt\" FOR INPUT AS #1\nPRINT #2, \"x\"\nCLOSE #1\n"
     "OPEN \"tf.txt\" FOR INPUT AS #256\nOPEN \"tf.txt\" FOR INPUT AS #0\nOPEN \"tf.txt\" FOR INPUT AS #1\n"
     "LINE INPUT #1, a$: PRINT a$\nLINE INPUT #1, a$\nINPUT #1, n\nPRINT #1, \"y\"\nCLOSE\n"
     "OPEN \"tfnodir/x.txt\" FOR OUTPUT AS #1\nNAME \"tf.txt\" AS \"tf.txt\"\nNAME \"tfmissing\" AS \"tfother\"\n"
     "MKDIR \"tfd\": MKDIR \"tfd\": RMDIR \"tfd\": RMDIR \"tfd\"\nKILL \"tfmissing\"\nCHDIR \"tfmissing\"\n"
     "OPEN \"Z\", #1, \"tf.txt\"\nPRINT \"done\"\nEND\nh:\nPRINT ERR;\nRESUME NEXT\n", (),
     b"535455525252x\r\n6262547658537576537654done\r\n", 0),
    # RESUME NEXT after a division by zero inside a loop and an IF; RESUME runs the statement again;
    # RESUME label; ERL is 0 without line numbers
    ("trap-resume-forms", "DEFINT i, j, d, tries\nON ERROR GOTO h\nd = 0\nFOR i = 1 TO 3\n"
     "  IF i = 2 THEN j = 10 \\ d: PRINT \"same line\"\n  PRINT \"i\"; i\nNEXT\n"
     "j = 100 \\ d: PRINT \"again\"; j\nd = 0\nj = 1 MOD d\nPRINT \"skipped\"\nthere:\nPRINT \"there\"; ERR; ERL\nEND\n"
     "h:\nPRINT \"[\"; ERR; \"]\";\ntries = tries + 1\nIF tries = 2 THEN d = 5: RESUME\nIF tries = 3 THEN RESUME there\nRESUME NEXT\n", (),
     b"i1\r\n[11]same line\r\ni2\r\ni3\r\n[11]again20\r\n[11]there00\r\n", 0),
    # A procedure without a handler hands its error to the caller's, which resumes after the call;
    # a procedure's own handler; the handler of the main body is not the procedure's
    ("trap-procedures", "DEFINT k\nSUB Plain\nPRINT \"plain\"\nk = 1 \\ 0\nPRINT \"never\"\nEND SUB\n"
     "FUNCTION Own(a AS INTEGER) AS INTEGER\nON ERROR GOTO mine\nOwn = 10 \\ a\nEXIT FUNCTION\n"
     "mine:\nPRINT \"own\"; ERR\nOwn = -1\nRESUME done\ndone:\nEND FUNCTION\n"
     "ON ERROR GOTO h\nPlain\nPRINT \"after\"\nPRINT Own(2); Own(0)\nERROR 62\nPRINT \"end\"\nEND\n"
     "h:\nPRINT \"main\"; ERR\nRESUME NEXT\n", (),
     b"plain\r\nmain11\r\nafter\r\n5own11\r\n-1\r\nmain62\r\nend\r\n", 0),
    # The handler of a procedure made per call (recursive, or any under the classic level) sees the
    # values its variables had when the error came: the FOR counter and a count changed after ON ERROR
    ("trap-per-call-variables", "PRINT Find(0)\nFUNCTION Find (n)\n  DIM i AS INTEGER, a(5) AS INTEGER, hits AS INTEGER, d AS INTEGER\n  ON ERROR GOTO past\n  IF n < 2 THEN d = Find(n + 1)\n  FOR i = 0 TO 100\n    hits = hits + 1\n    a(i) = i\n  NEXT\n  EXIT FUNCTION\npast:\n  Find = i * 1000 + hits + d\nEND FUNCTION\n", (), b"18021\r\n", 0),
    ("trap-per-call-variables-classic", "$LANG QB\nPRINT Find(0)\nFUNCTION Find (n)\n  DIM i AS INTEGER, a(5) AS INTEGER, hits AS INTEGER, d AS INTEGER\n  ON ERROR GOTO past\n  IF n < 2 THEN d = Find(n + 1)\n  FOR i = 0 TO 100\n    hits = hits + 1\n    a(i) = i\n  NEXT\n  EXIT FUNCTION\npast:\n  Find = i * 1000 + hits + d\nEND FUNCTION\n", (), b" 18021 \r\n", 0),
    # ERL with line numbers: 0 before any error, the last number passed (a GOSUB's line, an unnumbered line's
    # number before it), again the failed line when RESUME retries it; ON ERROR GOTO and RESUME to line numbers
    ("trap-erl-line-numbers", "10 DEFINT a, d, t\n20 ON ERROR GOTO 900\n30 PRINT ERL\n40 d = 0: a = 1 \\ d: PRINT \"after\"\n"
     "50 GOSUB 500\n60 PRINT \"unnumbered\"\na = 2 \\ d\n70 t = 0\n80 a = 10 \\ d: PRINT \"retried\"; a\n90 ERROR 62\n"
     "100 PRINT \"skipped\"\n110 PRINT \"resumed at\"; ERL\n120 END\n500 PRINT \"sub\"\n510 a = 1 MOD d\n520 RETURN\n"
     "900 PRINT \"[\"; ERR; \" \"; ERL; \"]\";\n910 t = t + 1\n920 IF ERL = 80 AND t = 1 THEN RESUME\n"
     "930 IF ERL = 80 THEN d = 5: RESUME\n940 IF ERR = 62 THEN RESUME 110\n950 RESUME NEXT\n", (),
     b"0\r\n[11 40]after\r\nsub\r\n[11 510]unnumbered\r\n[11 60][11 80][11 80]retried2\r\n[62 90]resumed at90\r\n", 0),
    # Out of memory half-way through a 10 MB line, trapped: the variable keeps its old text, the file stands at
    # the line's start again, and the memory the half line took is back (a 2 MB text fits in the handler's wake)
    ("trap-line-input-memory", "DEFINT k\nOPEN \"lm.txt\" FOR OUTPUT AS #1\nPRINT #1, \"first\"\n"
     "a$ = STRING$(1048576, \"h\")\nFOR k = 1 TO 10: PRINT #1, a$;: NEXT\nPRINT #1, \"\": PRINT #1, \"after\";\nCLOSE\n"
     "a$ = \"\"\nON ERROR GOTO h\nOPEN \"lm.txt\" FOR INPUT AS #1\nLINE INPUT #1, l$: PRINT l$; SEEK(1)\n"
     "LINE INPUT #1, l$\nPRINT l$; SEEK(1)\nb$ = STRING$(2000000, \"b\"): PRINT LEN(b$)\n"
     "SEEK #1, SEEK(1) + 10485762\nLINE INPUT #1, l$: PRINT l$; EOF(1)\nEND\nh:\nPRINT \"[ERR\"; ERR; \"]\"\nRESUME NEXT\n", (),
     b"first8\r\n[ERR7]\r\nfirst8\r\n2000000\r\nafter1\r\n", 0),
    # An error inside the handler ends the program with that error's text and status
    ("trap-error-in-handler", "ON ERROR GOTO h\nOPEN \"ehnone\" FOR INPUT AS #1\nPRINT \"never\"\nEND\n"
     "h:\nPRINT \"handling\"; ERR\nPRINT 1 \\ 0\n", (), b"handling53\r\nDivision by zero   \r\n", 7),
    # ON ERROR GOTO 0: later errors end the program; inside a handler it ends with the error handled
    ("trap-goto-0", "ON ERROR GOTO h\nERROR 53\nON ERROR GOTO 0\nPRINT \"off\"\nOPEN \"g0none\" FOR INPUT AS #1\n"
     "END\nh:\nPRINT \"h\"; ERR\nRESUME NEXT\n", (), b"h53\r\noff\r\nFile not found     \r\n", 18),
    ("trap-goto-0-in-handler", "ON ERROR GOTO h\nPRINT 1 \\ 0\nEND\nh:\nON ERROR GOTO 0\n", (), b"Division by zero   \r\n", 7),
    # Untrapped: ERROR n ends with its text; RESUME without an error is an error of its own
    ("error-untrapped", "PRINT \"a\"\nERROR 5\n", (), b"a\r\nIllegal function call\r\n", 12),
    ("resume-without-error", "PRINT \"a\"\nRESUME NEXT\n", (), b"a\r\nRESUME without error\r\n", 15),
    # Without ON ERROR anywhere, KILL and CHDIR keep ignoring failure
    # Under the classic level PRINT # and WRITE # write numbers as the classic PRINT and WRITE do, the file
    # keeps its own column for zones, TAB and SPC, and EOF is -1 for true
    ("file-classic-level", "$LANG QB\nOPEN \"cl.txt\" FOR OUTPUT AS #1\nPRINT #1, 1; -2.5; \"x\", \"y\"; TAB(20); \"t\"; SPC(3); \"s\"\n"
     "PRINT #1, \"abc\"; TAB(2); \"d\"\nWRITE #1, 1.5, \"a\", -3\nPRINT #1, USING \"##.#\"; 1.25\nCLOSE\n"
     "OPEN \"cl.txt\" FOR INPUT AS #1\nWHILE NOT EOF(1): LINE INPUT #1, l$: PRINT \"[\"; l$; \"]\": WEND\nPRINT EOF(1)\n", (),
     b"[ 1 -2.5 x     y    t   s]\r\n[abc]\r\n[ d]\r\n[1.5,\"a\",-3]\r\n[ 1.3]\r\n-1 \r\n", 0),
    ("kill-silent-untrapped", "KILL \"ksnone\": CHDIR \"ksnone\": PRINT \"ok\"\n", (), b"ok\r\n", 0),
    # ---- fast paths: what computing in line must leave as it was
    ("integer-stores-in-line", "defint h, c, i, j\nh = 2147483647: c = 99\nh = (h * 31 + c) AND &HFFFFF: PRINT h\n"
     "i = -2147483647 - 1: j = i * i + i * i: PRINT j\nj = i * i + i: PRINT j; i * i + i > 0; i * 3 - i * 2 = i\n"
     "j = i * i * i: PRINT j\nj = 65536: j = j * j - 1: PRINT j\nj = 46341: PRINT j * j; \" \"; -j * -j - 1 <= 2147483647\n"
     "i = 7: j = 0: PRINT i \\ 2; i MOD -3; -i \\ 2; -i MOD 2\nPRINT i \\ j\n", (),
     b"0\r\n-2147483648\r\n-214748364811\r\n-2147483648\r\n-2147483648\r\n2147488281 0\r\n31-3-1\r\n"
     b"Division by zero   \r\n", 7),
    ("mod-by-zero-variable", "defint i, j\ni = -2147483647 - 1: j = -1\nPRINT i \\ j; i MOD j\nj = 0\nPRINT i MOD j\n", (),
     b"-21474836480\r\nDivision by zero   \r\n", 7),
    ("appends", "defint i\ns$ = \"ab\": s$ = s$ + s$: PRINT s$\na$ = \"x\": s$ = a$ + s$: PRINT s$\n"
     "s$ = s$ + a$ + s$: PRINT s$\ns$ = s$ + \"1\" + a$ + HEX$(1) + HEX$(2): PRINT s$\n"
     "DIM k$(3)\ni = 1: k$(i) = k$(i) + \"q\" + a$: k$(i) = k$(i) + k$(i): k$(i + 1) = k$(i) + k$(i + 1) + \"!\"\n"
     "PRINT k$(1); \" \"; k$(2)\nt$ = \"\"\nFOR i = 1 TO 5000: t$ = t$ + CHR$(48 + i MOD 10) + \"ab\": NEXT\n"
     "PRINT LEN(t$); MID$(t$, 254, 5); MID$(t$, 4094, 6); RIGHT$(t$, 4)\n"
     "u$ = STRING$(255, \"u\"): u$ = u$ + \"v\" + \"w\": u$ = u$ + STRING$(4095 - 257, \"x\") + \"yz\"\n"
     "PRINT LEN(u$); MID$(u$, 255, 3); RIGHT$(u$, 3)\nu$ = u$ + u$: PRINT LEN(u$); MID$(u$, 4096, 3)\n", (),
     b"abab\r\nxabab\r\nxababxxabab\r\nxababxxabab1x0000000100000002\r\nqxqx qxqx!\r\n"
     b"15000ab6abab6ab7b0ab\r\n4097uvwxyz\r\n8194yzu\r\n", 0),
    ("text-views", "defint i\nt$ = \"\"\nFOR i = 1 TO 300: t$ = t$ + CHR$(48 + i MOD 10): NEXT\n"
     "PRINT ASC(MID$(t$, 0, 1)); ASC(MID$(t$, 1, 1)); ASC(MID$(t$, 300, 1)); ASC(MID$(t$, 301, 1)); ASC(MID$(t$, 2)); "
     "ASC(MID$(t$, -5, 0)); ASC(MID$(\"\", 1, 1))\n"
     "PRINT MID$(t$, 2, 2) = \"23\"; LEFT$(t$, 3) = \"123\"; RIGHT$(t$, 2) <> \"90\"; MID$(t$, 0, 3) < \"2\"; "
     "LEFT$(t$, -1) = \"\"; MID$(t$, 301) = \"\"; MID$(t$, 299, 9) = RIGHT$(t$, 2); LEFT$(t$, 2) >= MID$(t$, 11, 2)\n"
     "a$ = \"x\"\nPRINT LEN(a$ + \"xy\" + MID$(t$, 2)); LEN(MID$(t$, 299)); LEN(HEX$(1) + HEX$(2) + a$); LEN(LEFT$(t$, 999))\n",
     (), b"494948-150-1-1\r\n11011111\r\n302217300\r\n", 0),
    # Texts assigned and appended in line, and comparisons in line: the
    # same bytes as by the routines (a view into the text itself, a short
    # and a long piece, CHR$ of any number, unordered DOUBLEs as equal).
    ("in-line-text-and-compare", "defint i\nDIM x AS DOUBLE, y AS DOUBLE\n"
     "w$ = \"abcdefgh\": w$ = MID$(w$, 2, 3): PRINT w$; LEN(w$)\nDIM k$(2)\n"
     "k$(1) = \"pqrs\": k$(1) = LEFT$(k$(1), 2): k$(2) = RIGHT$(k$(1), 1): PRINT k$(1); k$(2)\n"
     "v$ = MID$(\"0123456789012345678901234567890123456789\", 3): PRINT v$; LEN(v$)\n"
     "t$ = \"\": FOR i = 1 TO 600: t$ = t$ + CHR$(i + 256): NEXT\n"
     "PRINT LEN(t$); ASC(t$); ASC(MID$(t$, 255, 1)); ASC(MID$(t$, 600, 1)); ASC(MID$(t$, 601, 1))\n"
     "u$ = \"x\": u$ = u$ + CHR$(-191) + CHR$(65.5): PRINT u$\n"
     "a$ = \"ab\": b$ = \"ab\": PRINT a$ = b$; a$ <> b$; k$(1) = \"qr\"; k$(2) <> \"r\"; a$ = k$(1); \"\" = c$\n"
     "x = SQR(-1): y = 1\n"
     "PRINT x = y; x <> y; x < y; x <= y; x > y; x >= y; y < 2; y <= 1; y > 1; y >= 2\n", (),
     b'bcd3\r\npqq\r\n2345678901234567890123456789012345678938\r\n600125588-1\r\nxAB\r\n100101\r\n1001011100\r\n', 0),
    # Main-body integers a SUB shares, a BYREF argument, VARPTR and GOSUB.
    ("main-integers-shared-and-addressed", "defint i, j, k, n, p\nDECLARE SUB bump(BYVAL d AS INTEGER)\n"
     "DECLARE SUB twice(BYREF q AS INTEGER)\nSUB bump(BYVAL d AS INTEGER)\n  SHARED n\n  n = n + d\n"
     "END SUB\nSUB twice(BYREF q AS INTEGER)\n  q = q * 2\nEND SUB\nn = 1: bump 4: PRINT n\n"
     "k = 3: twice k: PRINT k\ni = 5: p = VARPTR(i): PRINT p <> 0\n"
     "j = 0: GOSUB addone: GOSUB addone: PRINT j\nEND\naddone:\nj = j + 1\nRETURN\n", (),
     b'5\r\n6\r\n1\r\n2\r\n', 0),
    # Arrays whose lower bound is always 0 skip reading it; one a REDIM or a
    # procedure's array parameter moves keeps its bounds checked.
    ("array-lower-bounds-moved", "defint i\nDECLARE SUB lift(b() AS INTEGER)\nSUB lift(b() AS INTEGER)\n  REDIM b(3 TO 5)\n"
     "END SUB\nDIM a(4), c(4), d(2)\na(4) = 1: lift a(): a(3) = 7: PRINT a(3); LBOUND(a)\n"
     "REDIM c(2 TO 6): c(6) = 2: PRINT c(6)\nd(2) = 5: PRINT d(2)\ni = 2: PRINT c(i - 1)\n", (),
     b'73\r\n2\r\n5\r\nArray index error  \r\n', 4),
    # ---- the heap: $HEAP raises it; what it cannot hold is still the error of a full heap
    ("heap-64m", "$HEAP 64M\ndefint n\nDIM a(9999999)\na(9999999) = 7: a(0) = 1\nPRINT a(0) + a(9999999)\nERASE a\n"
     "REDIM a(0)\nREDIM a(15000000)\nPRINT \"more\"\nREDIM a(0)\nn = 67108865: b$ = STRING$(n, \"x\")\nPRINT \"never\"\n", (),
     b"8\r\nmore\r\nInsufficient memory\r\n", 3),
    # ---- TYPE records, STRING * n, LSET and RSET
    # a record array sorted by a field: whole elements swapped
    ("record-array-sorted-by-a-field",
     "TYPE Person\n    name AS STRING * 6\n    age AS INTEGER\nEND TYPE\nDIM p(1 TO 5) AS Person\n"
     "DIM i AS INTEGER, j AS INTEGER\np(1).name = \"Carol\": p(1).age = 41\n"
     "p(2).name = \"Ann\": p(2).age = 29\np(3).name = \"Dave\": p(3).age = 35\n"
     "p(4).name = \"Bea\": p(4).age = 52\np(5).name = \"Ed\": p(5).age = 3\nFOR i = 1 TO 4\n"
     "    FOR j = 1 TO 5 - i\n        IF p(j).age > p(j + 1).age THEN SWAP p(j), p(j + 1)\n"
     "    NEXT\nNEXT\nFOR i = 1 TO 5\n    PRINT p(i).name; \"|\"; p(i).age\nNEXT\n", (), b'Ed    |3\r\nAnn   |29\r\nDave  |35\r\nCarol |41\r\nBea   |52\r\n', 0),
    # STRING * n: n zero bytes at first, padded with blanks or cut; LSET, RSET; arrays of them
    ("fixed-length-texts",
     "DIM s AS STRING * 5\nPRINT LEN(s); ASC(s); ASC(RIGHT$(s, 1))\ns = \"ab\"\n"
     "PRINT \"[\"; s; \"]\"; LEN(s); s = \"ab   \"\ns = \"abcdefgh\"\nPRINT \"[\"; s; \"]\"\nLSET s = \"xy\"\n"
     "PRINT \"[\"; s; \"]\"\nRSET s = \"xy\"\nPRINT \"[\"; s; \"]\"\nRSET s = \"1234567\"\nPRINT \"[\"; s; \"]\"\n"
     "s = MID$(s, 2)\nPRINT \"[\"; s; \"]\"\nRSET s = LEFT$(s, 2)\nPRINT \"[\"; s; \"]\"\n"
     "DIM codes(2) AS STRING * 3\ncodes(1) = \"A\"\ncodes(2) = \"BCDE\"\n"
     "PRINT \"[\"; codes(0); \"][\"; codes(1); \"][\"; codes(2); \"]\"; LEN(codes(0))\n"
     "t$ = codes(1) + s + \"|\"\nPRINT t$\n", (), b'500\r\n[ab   ]51\r\n[abcde]\r\n[xy   ]\r\n[   xy]\r\n[12345]\r\n[2345 ]\r\n[   23]\r\n[\x00\x00\x00][A  ][BCD]3\r\nA     23|\r\n', 0),
    # A STRING parameter takes a fixed-length variable's or field's text, padding and all
    ("fixed-length-arguments", "SUB S (t AS STRING)\n  PRINT \"[\"; t; \"]\"; LEN(t)\nEND SUB\nDIM x AS STRING * 5\n"
     "TYPE R\n  f AS STRING * 3\nEND TYPE\nDIM r AS R\nx = \"ab\": r.f = \"xyzw\"\nS x\nS r.f\nS x + r.f\n", (),
     b"[ab   ]5\r\n[xyz]3\r\n[ab   xyz]8\r\n", 0),
    # nested fields, a(i).f.g, a copy that later changes leave alone; a field named like a member
    ("nested-fields-whole-records",
     "TYPE Pt\n    x AS INTEGER\n    y AS SINGLE\nEND TYPE\nTYPE Item\n    tag AS STRING * 3\n"
     "    Size AS LONG\n    at AS Pt\n    w AS DOUBLE\nEND TYPE\n"
     "DIM a(2) AS Item, b AS Item, origin AS Pt\na(1).tag = \"cup\": a(1).Size = 7\n"
     "a(1).at.x = 3: a(1).at.y = 0.5: a(1).w = 1 / 3\nb = a(1)\na(1).at.x = 99: a(1).tag = \"mug\"\n"
     "PRINT b.tag; b.Size; b.at.x; b.at.y; b.w\nPRINT a(1).tag; a(1).at.x\norigin.x = -1\n"
     "a(2).at = origin\nPRINT a(2).at.x; a(2).at.y; a(2).Size\na(2).at.y = a(1).at.y * 3\n"
     "PRINT a(2).at.y\n", (), b'cup730.50.333333333333333\r\nmug99\r\n-100\r\n1.5\r\n', 0),
    # records passed by reference: a SUB changes the caller's record, an element, a nested field
    ("record-changed-in-a-sub",
     "TYPE Pt\n    x AS INTEGER\n    y AS INTEGER\nEND TYPE\nTYPE Box\n    name AS STRING * 4\n"
     "    corner AS Pt\nEND TYPE\nDIM b AS Box, list(3) AS Box\n"
     "b.name = \"one\": b.corner.x = 1: b.corner.y = 2\nGrow b\n"
     "PRINT b.name; b.corner.x; b.corner.y\nMove b.corner, 10\nPRINT b.corner.x; b.corner.y\n"
     "list(2) = b\nGrow list(2)\nPRINT list(2).name; list(2).corner.x; Area(list(2)); Area(b)\n"
     "SUB Grow (r AS Box)\n    r.name = r.name + \"!\"\n    Move r.corner, 100\nEND SUB\n"
     "SUB Move (p AS Pt, d AS INTEGER)\n    DIM keep AS Pt\n    keep = p\n    p.x = keep.x + d\n"
     "    p.y = keep.y * 2\nEND SUB\nFUNCTION Area (r AS Box)\n    Area = r.corner.x * r.corner.y\n"
     "END FUNCTION\n", (), b'one 1014\r\n1118\r\none 2113376888\r\n', 0),
    ("swap-of-fields",
     "TYPE Pair\n    a AS INTEGER\n    b AS INTEGER\n    s AS STRING * 2\n    t AS STRING * 2\n"
     "    d AS DOUBLE\nEND TYPE\nDIM p AS Pair, q(1) AS Pair, n AS INTEGER\nDIM z AS DOUBLE\n"
     "p.a = 1: p.b = 2: p.s = \"xy\": p.t = \"zw\": p.d = 2.5\nSWAP p.a, p.b\nSWAP p.s, p.t\nn = 9\n"
     "SWAP p.a, n\nz = 0.25\nSWAP z, p.d\nPRINT p.a; p.b; p.s; p.t; n; p.d; z\nq(1) = p\nq(1).a = 5\n"
     "SWAP p, q(1)\nPRINT p.a; q(1).a\n", (), b'91zwxy20.252.5\r\n59\r\n', 0),
    # REDIM PRESERVE keeps the elements and REDIM without AS their TYPE; ERASE zeroes
    ("redim-erase-of-records",
     "TYPE Pt\n    x AS INTEGER\n    tag AS STRING * 2\nEND TYPE\nDIM v(2) AS Pt\n"
     "v(2).x = 5: v(2).tag = \"ok\"\nREDIM PRESERVE v(4)\n"
     "PRINT v(2).x; v(2).tag; v(4).x; LEN(v(4).tag)\nREDIM v(1) AS Pt\nPRINT v(1).x\nv(1).x = 8\n"
     "ERASE v\nPRINT v(1).x\nDIM f(3) AS STRING * 2\nf(3) = \"hi\"\nREDIM PRESERVE f(5)\nPRINT f(3)\n", (), b'5ok02\r\n0\r\n0\r\nhi\r\n', 0),
    # GET and PUT move a record byte for byte: the fields packed in declaration order (3 + 4 + 4 + 4 + 8 bytes)
    ("records-get-put",
     "TYPE Pt\n    x AS INTEGER\n    y AS DOUBLE\nEND TYPE\nTYPE Rec\n    tag AS STRING * 3\n"
     "    n AS LONG\n    s AS SINGLE\n    at AS Pt\nEND TYPE\n"
     "DIM r AS Rec, list(3) AS Rec, k AS INTEGER, f AS STRING * 5\n"
     "OPEN \"gprec.dat\" FOR OUTPUT AS #1: CLOSE\nOPEN \"gprec.dat\" FOR RANDOM AS #1 LEN = 23\n"
     "FOR k = 1 TO 3\n    list(k).tag = \"r\" + STR$(k): list(k).n = k * 100: list(k).s = k / 2\n"
     "    list(k).at.x = -k: list(k).at.y = k / 4\n    PUT #1, k, list(k)\nNEXT\nGET #1, 2, r\n"
     "PRINT LOF(1); r.tag; r.n; r.s; r.at.x; r.at.y\nCLOSE\nOPEN \"gprec.dat\" FOR BINARY AS #1\n"
     "GET #1, 24, f\nGET #1, 35, r.at.x\nPRINT \"[\"; f; \"]\"; r.at.x\nCLOSE\n", (), b'69r2 2001-20.5\r\n[r2 \xc8\x00]-2\r\n', 0),
    # a record local to a procedure that calls itself is one per call; a record parameter in a DECLARE;
    # an array of records as an array parameter
    ("records-in-recursion",
     "TYPE Node\n    v AS INTEGER\n    tag AS STRING * 2\nEND TYPE\n"
     "DECLARE SUB Down (n AS INTEGER, top AS Node)\nDIM t AS Node, arr(3) AS Node\nt.v = 0\n"
     "Down 3, t\nPRINT t.v\narr(2).v = 7\nShow arr()\nSUB Down (n AS INTEGER, top AS Node)\n"
     "    DIM mine AS Node\n    mine.v = n\n    mine.tag = \"x\" + STR$(n)\n"
     "    IF n > 0 THEN Down n - 1, top\n    top.v = top.v * 10 + mine.v\n    PRINT mine.tag;\n"
     "END SUB\nSUB Show (a() AS Node)\n    PRINT a(2).v; UBOUND(a)\nEND SUB\n", (), b'x0x1x2x3123\r\n73\r\n', 0),
    ("input-into-fields",
     "TYPE Rec\n    name AS STRING * 4\n    n AS INTEGER\nEND TYPE\nDIM r AS Rec\nLINE INPUT r.name\n"
     "INPUT r.n\nPRINT \"[\"; r.name; \"]\"; r.n * 2\n", (), b'[Robe]42\r\n', 0, b'Roberta\n21\n'),
]

# Each index one past each bound of arrays of one to three dimensions, after
# every corner: the same error and status whether read or written.
def _bounds_cases():
    shapes = [("a(-2 TO 3)", "", [(-2, 3)]), ("a(-2 TO 3) AS DOUBLE", "", [(-2, 3)]), ("a$(-2 TO 3)", "$", [(-2, 3)]),
              ("a(1 TO 2, 3) AS DOUBLE", "", [(1, 2), (0, 3)]), ("a$(2, -1 TO 1, 1 TO 3)", "$", [(0, 2), (-1, 1), (1, 3)])]
    cases = []
    for n, (decl, dollar, bounds) in enumerate(shapes):
        corners = [[]]
        for lo, hi in bounds:
            corners = [c + [v] for c in corners for v in (lo, hi)]
        touch = "".join("a%s(%s) = %s\n" % (dollar, ", ".join(map(str, c)), '"c"' if dollar else "1") for c in corners)
        for k, (lo, hi) in enumerate(bounds):
            for side, bad in (("low", lo - 1), ("high", hi + 1)):
                idx = [b[0] for b in bounds]
                idx[k] = bad
                at = "a%s(%s)" % (dollar, ", ".join(map(str, idx)))
                use = "PRINT %s\n" % at if side == "high" else "%s = %s\n" % (at, '"z"' if dollar else "2")
                cases.append(("array-bound-%d-dim%d-%s" % (n, k + 1, side), "DIM %s\n%sPRINT \"in\"\n%s" % (decl, touch, use),
                              (), b"in\r\nArray index error  \r\n", 4))
    return cases


CASES += _bounds_cases()


# Cases built with options of the command:
# (name, options, source, expected output, expected status)
OPTION_CASES = [
    # The classic level's rule for procedures: every procedure's variables
    # per call (STATIC ones and those of SUB ... STATIC kept), and the main
    # program's reached only through SHARED or DIM SHARED; a name of the
    # main program used without them is the procedure's own.
    ("classic-procedures", ("--lang", "qb"),
     "DIM SHARED total AS INTEGER\nDIM x AS INTEGER\nx = 5: total = 100: y = 7: a$ = \"main\"\nOwn: Own: Keep: Keep\n"
     "SUB Own\n  STATIC calls AS INTEGER\n  DIM x AS INTEGER\n  SHARED a$\n  x = x + 1: calls = calls + 1\n"
     "  PRINT x; calls; total; y; a$; b$; \"|\"\n  b$ = \"set\"\nEND SUB\n"
     "SUB Keep STATIC\n  DIM n AS INTEGER\n  n = n + 1: PRINT n; a$; \"|\"\n  a$ = \"k\"\nEND SUB\n",
     b" 1  1  100  0 main|\r\n 1  2  100  0 main|\r\n 1 |\r\n 2 k|\r\n", 0),
    # Without it the dialect's rule holds: a procedure's variables are
    # static unless it calls itself.
    ("dialect-procedures", (), "Own: Own\nSUB Own\n  DIM x AS INTEGER\n  x = x + 1: PRINT x; b$; \"|\"\n  b$ = \"set\"\nEND SUB\n",
     b"1|\r\n2set|\r\n", 0),
]


class GoldenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Workdir()

        def build(item):
            name, options, source = item
            path = cls.work.write(name + ".bas", source)
            return name, tarnquil(*options, path, "-o", os.path.join(cls.work.path, name))

        items = [(c[0], (), c[1]) for c in CASES] + [(c[0], c[1], c[2]) for c in OPTION_CASES]
        with ThreadPoolExecutor(max_workers=2) as pool:
            cls.built = dict(pool.map(build, items))

    @classmethod
    def tearDownClass(cls):
        cls.work.close()

    def test_cases(self):
        for name, _source, args, output, status, *stdin in CASES:
            with self.subTest(case=name):
                built, _out, err = self.built[name]
                self.assertEqual((built, err), (0, b""), err.decode())
                # Files a case makes lie in the folder it runs in.
                got = run(os.path.join(self.work.path, name), *args, stdin=stdin[0] if stdin else b"", cwd=self.work.path,
                          env=dict(os.environ, PATH="/usr/bin:/bin"))
                self.assertEqual(got, (status, output))

    def test_option_cases(self):
        for name, _options, _source, output, status in OPTION_CASES:
            with self.subTest(case=name):
                built, _out, err = self.built[name]
                self.assertEqual((built, err), (0, b""), err.decode())
                self.assertEqual(run(os.path.join(self.work.path, name), cwd=self.work.path), (status, output))


if __name__ == "__main__":
    unittest.main(verbosity=2)
