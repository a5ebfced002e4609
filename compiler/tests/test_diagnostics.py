"""Faulty sources and the exact diagnostics tarnquil gives for them: the
place, the message, the source line and the caret; status 1, and nothing
written."""
import os
import unittest

from tqc import Workdir, tarnquil

# (name, source, expected "line:col: message" of each diagnostic, in order[,
# options of the command])
CASES = [
    # ---- lexical
    ("unterminated-literal", 'PRINT "abc\nPRINT "fine"\n', ["1:7: unterminated string literal"]),
    ("bad-byte", "PRINT 1 @ 2\n", ["1:9: unexpected '@'"]),
    ("ampersand", 'PRINT "a" & "b"\n', ["1:11: '&' is not an operator: join texts with '+'"]),
    ("stray-point", "SLEEP .x\n", ["1:7: unexpected '.'"]),
    ("long-hex", "PRINT &H123456789\n", ["1:7: a hexadecimal number has at most 8 digits"]),
    # ---- statements
    ("misspelt-statement", 'prnt "x"\nPRNIT "y"\n', ["1:1: unknown statement 'prnt'; did you mean PRINT?",
                                                   "2:1: unknown statement 'PRNIT'; did you mean PRINT?"]),
    ("unknown-statement", "frobnicate\n", ["1:1: unknown statement 'frobnicate'"]),
    # Only words within a small distance are offered: OPEN is two edits from THEN
    ("no-far-suggestion", 'FROB "f" FOR INPUT AS #1\nLOCTAE 1, 1\n', ["1:1: unknown statement 'FROB'",
                                                                       "2:1: unknown statement 'LOCTAE'; did you mean LOCATE?"]),
    # Graphics and sound: one plain diagnostic per statement, whatever follows the word
    ("graphics-and-sound", "10 SCREEN 12\n20 PSET (1, 2), 4: LINE (0, 0)-(9, 9)\n30 CIRCLE (5, 5), 3\n40 SOUND 440, 2\n"
     "50 SCREEN 0: WIDTH 40\n", ["1:4: graphics and sound are not supported: Tarnquil programs are console programs",
                                 "2:4: graphics and sound are not supported: Tarnquil programs are console programs",
                                 "2:20: graphics and sound are not supported: Tarnquil programs are console programs",
                                 "3:4: graphics and sound are not supported: Tarnquil programs are console programs",
                                 "4:4: graphics and sound are not supported: Tarnquil programs are console programs",
                                 "5:14: graphics and sound are not supported: Tarnquil programs are console programs"]),
    ("line-numbers", "10 GOTO 30\n20 GOSUB 40: RESTORE 50\n10 PRINT\nSUB s\n10 GOTO 20\nEND SUB\n",
     ["1:9: line number '30' is not defined", "2:10: line number '40' is not defined",
      "2:22: line number '50' is not defined", "3:1: line number '10' is defined twice",
      "5:9: line number '20' is not defined in 's'"]),
    ("def-fn-forms", "IF 1 THEN\nDEF FNA(X) = X\nEND IF\nDEF A(X) = 1\nEXIT DEF\nEND DEF\nDEF FNB(X) = X\n"
     "DEF FNB(Y) = Y\nDEF FNC(X, X) = 1\nPRINT FNB(1, 2)\nDEF FNE(X)\nFNE = X: Q = 1\nEND DEF\nDEF FNF(X)\n",
     ["2:1: a DEF FN stands in the main body, outside every block and procedure",
      "4:5: the name after DEF starts with FN and a letter", "5:6: EXIT DEF outside a DEF FN", "6:1: END DEF without DEF",
      "8:5: 'FNB' is defined twice", "9:12: parameter 'X' is named twice", "10:7: 'FNB' takes 1 argument, not 2",
      "12:10: 'Q' is not declared", "14:1: DEF without END DEF"]),
    ("on-jump-forms", "ON 1 PRINT\nON 1 GOTO\nON \"a\" GOSUB 10\n10 END\n",
     ["1:6: expected GOTO or GOSUB after ON's value", "2:10: expected a label or a line number after GOTO",
      "3:4: ON needs a number here, not a text"]),
    ("suffix-kinds", "DIM x% AS DOUBLE\ny! = \"a\"\nDIM z$ AS SINGLE\nDEFINT A-\nREAD\n",
     ["1:5: 'x%' ends in '%' and so is INTEGER, not DOUBLE", "2:6: a text cannot be assigned to the number variable 'y!'",
      "3:5: 'z$' ends in '$' and so holds text, not SINGLE", "4:10: expected a letter in DEFINT's ranges",
      "5:5: expected a variable after READ"]),
    ("mid-statement-forms", "DEFINT n\nMID$(n, 1) = \"a\"\nMID$(a$, 1) = 2\nMID$(a$) = \"x\"\n",
     ["2:6: the MID$ statement writes into a text variable", "3:15: MID$ needs a text here, not a number",
      "4:8: expected ',' and the start before ')'"]),
    ("missing-then", 'IF 1 PRINT "x"\n', ["1:6: expected THEN after the IF condition"]),
    ("missing-next", "defint i\nFOR i = 1 TO 2\nPRINT i\n", ["2:1: FOR without NEXT"]),
    ("next-names-another", "defint i, j\nFOR i = 1 TO 2\nNEXT j\n", ["3:6: NEXT j does not match FOR i"]),
    # A FOR counts with a plain variable: a field or an element is said once, and the loop with
    # its NEXT is still read, so that what follows is checked as usual
    # Fixed lengths belong to variables and fields; a FUNCTION gives no record
    ("fixed-text-and-record-headers", "TYPE P\n  x AS INTEGER\nEND TYPE\nSUB S (t AS STRING * 5)\nEND SUB\n"
     "FUNCTION F (n) AS P\nEND FUNCTION\nFUNCTION G$ (n) AS STRING * 4\nEND FUNCTION\n",
     ["4:20: a parameter cannot be a fixed-length text: declare it AS STRING",
      "6:19: a FUNCTION gives a number or a text, not a record: pass the record to a SUB to fill it",
      "8:27: a FUNCTION gives a STRING, not a fixed-length text"]),
    ("for-field-or-element", "TYPE P\n  x AS INTEGER\nEND TYPE\nDIM q AS P, a(2) AS P, k(3)\n"
     "FOR q.x = 1 TO 3: PRINT q.x;: NEXT\nFOR a(1).x = 0 TO 1\n  PRINT a(1).x\nNEXT\nFOR k(2) = 1 TO 2: NEXT k\nPRINT \"x\" + 1\n",
     ["5:5: a record's field cannot be a FOR variable: count with a plain variable",
      "6:5: an array element cannot be a FOR variable: count with a plain variable",
      "9:5: an array element cannot be a FOR variable: count with a plain variable",
      "10:11: a text and a number cannot be combined with '+': use STR$"]),
    ("stray-terminators", "NEXT\nLOOP\nWEND\nEND IF\nELSE\n", ["1:1: NEXT without FOR", "2:1: LOOP without DO",
                                                            "3:1: WEND without WHILE", "4:1: END IF without IF",
                                                            "5:1: ELSE without IF"]),
    ("missing-end-if", "IF 1 THEN\nPRINT 1\n", ["1:1: IF without END IF"]),
    ("missing-loop", "DO\nPRINT 1\n", ["1:1: DO without LOOP"]),
    ("exit-outside", "EXIT FOR\nDO: EXIT FOR: LOOP\n", ["1:6: EXIT FOR outside a FOR loop", "2:10: EXIT FOR outside a FOR loop"]),
    ("labels", "again:\nagain:\nGOTO nowhere\n", ["2:1: label 'again' is defined twice", "3:6: label 'nowhere' is not defined"]),
    ("print-items", "PRINT 1 2\n", ["1:9: expected ';' or ',' between PRINT items before '2'"]),
    ("color-arguments", 'COLOR 1,\nCOLOR "a", 1\n', ["1:9: expected a value before the end of the line",
                                                     "2:7: COLOR needs a number here, not a text"]),
    ("metacommands", '$APPTYPE GUI\n$RESOURCE r AS "missing.txt"\nPRINT 1: $APPTYPE CONSOLE\n$DEBUG\n',
     ["1:10: only $APPTYPE CONSOLE is supported", "2:16: resource file 'missing.txt' not found",
      "3:10: a metacommand stands alone at the start of a line", "4:1: unknown metacommand '$DEBUG'"]),
    ("heap-sizes", "$HEAP\n$HEAP 64Q\n$HEAP 2G\n$HEAP 0\n$HEAP 1G\n$HEAP 2M\n",
     ["1:6: expected the heap's size after $HEAP, as in $HEAP 64M",
      "2:7: a heap's size is a whole number of bytes, or of K, M or G: '64Q' is none",
      "3:7: a heap's size lies between 1M and 1536M", "4:7: a heap's size lies between 1M and 1536M",
      "6:7: $HEAP is given twice"]),
    # ---- the classic level's statements in both levels, and its faults
    ("lang-placed", 'PRINT 1\n$LANG QB\n$LANG GW\n', ["2:1: $LANG stands as the first statement of the source",
                                                    "3:1: $LANG stands as the first statement of the source"]),
    ("lang-unknown", '$LANG GW\n', ["1:7: expected QB or TARNQUIL after $LANG"]),
    ("print-tab-spc", 'PRINT TAB("a")\nPRINT SPC(1, 2)\nPRINT USING "#"; TAB(2)\nPRINT USING 5; 1\nPRINT USING "#" 1\n',
     ["1:11: TAB needs a number here, not a text", "2:7: SPC takes 1 argument, not 2", "3:18: TAB stands in PRINT without USING",
      "4:13: PRINT USING's format needs a text here, not a number",
      "5:17: expected ';' after the format of PRINT USING before '1'"]),
    ("input-list-dialect", 'INPUT a$, b$\n', ["1:11: INPUT reads one variable: a list of them is read under the classic level ($LANG QB)"]),
    ("classic-still-typed", '$LANG QB\nA = "x"\nB$ = 1\nPRINT RND(1, 2)\n',
     ["2:5: a text cannot be assigned to the number variable 'A'",
      "3:6: a number cannot be assigned to the text variable 'B$': use STR$", "4:7: RND takes 1 argument, not 2"]),
    ("select-case", 'SELECT CASE 1\nPRINT 1\nCASE 1\nEND SELECT\nSELECT CASE "a"\nCASE 1\nCASE ELSE\nCASE ELSE\nEND SELECT\n'
     'CASE 2\nSELECT 1\nSELECT CASE 1\nCASE IS 2\n',
     ["2:1: expected CASE before the first statement of SELECT CASE",
      "6:6: a text cannot be compared with a number: use STR$ or LEN", "8:1: CASE ELSE must be the last CASE",
      "10:1: CASE without SELECT CASE", "11:8: expected CASE after SELECT", "13:9: expected a comparison after IS"]),
    ("step-gosub-swap-input", 'defint i\nFOR i = 1 TO 5 STEP 0.4\nNEXT\nFOR i = 1 TO 5 STEP "a"\nNEXT\nGOSUB nowhere\n'
     'SWAP i, x$\nLINE INPUT i\nLINE INPUT "p", a$\nDIM f AS FILE\nINPUT f\nPRINT "a" MOD 2\n',
     ["2:21: the STEP of a FOR loop cannot be 0", "4:21: STEP needs a number here, not a text",
      "6:7: label 'nowhere' is not defined", "7:9: SWAP exchanges two variables of one type",
      "8:12: LINE INPUT reads into a text variable", "9:15: expected ';' after the LINE INPUT prompt",
      "11:7: 'f' is a FILE object and cannot be assigned", "12:11: a text and a number cannot be combined with 'MOD': use STR$"]),
    ("constants", 'CONST n = 5\nn = 6\nCONST n = 7\nCONST m = n + x\nCONST z = 1 / 0, w = 1 \\ 0\nCONST t = "a" - "b"\n'
     'CONST k$ = 5\nCONST q = LEN("a")\nDEFINT v\nCONST v = 1\nDIM a(n)\nPRINT n(1)\n',
     ["2:1: 'n' is a constant, not a variable", "3:7: constant 'n' is defined twice", "4:15: 'x' is not a constant",
      "5:13: division by zero in a constant",
      "6:15: texts are joined with '+'; a constant's '-' needs numbers", "7:7: 'k$' ends in '$' and so holds text, not a number",
      "8:11: a constant is made of numbers, texts, other constants and + - * / \\ MOD ^",
      "10:7: 'v' is already declared as INTEGER", "12:7: 'n' is not an array"]),
    # ---- names and declarations
    ("undeclared", "count = 1\nPRINT total + 1\n", ["1:1: 'count' is not declared", "2:7: 'total' is not declared"]),
    ("reserved-names", "DEFINT next\nDIM print AS INTEGER\nDEFSTR str$\nDIM cls AS DATE\n",
     ["1:8: 'next' is a reserved word and cannot name a variable",
      "2:5: 'print' is a reserved word and cannot name a variable",
      "3:8: 'str$' is a built-in function and cannot name a variable",
      "4:5: 'cls' is a statement and cannot name a variable"]),
    ("declaration-kinds", "DEFSTR name\nDEFINT n$\nDEFINT k\nDEFDBL k\nDIM f AS WIDGET\n",
     ["1:8: text variables end in '$': write 'name$'", "2:8: 'n$' ends in '$' and so holds text, not INTEGER",
      "4:8: 'k' is already declared as INTEGER", "5:10: unknown type 'WIDGET'"]),
    ("arrays", 'DIM a(3)\nPRINT a(1, 2)\nPRINT b(1)\nPRINT a\na = 1\nPRINT a("x")\nDIM a(2) AS DOUBLE\nDIM a(1, 2)\n'
     'DIM f(2) AS FILE\nERASE q, i\nDIM c(1, 2, 3, 4, 5, 6)\nDIM s(1) AS STRING\nREDIM a\nDEFINT i(2)\nPRINT a$.Size\nDIM a$(1)\n',
     ["2:7: 'a' takes 1 index, not 2", "3:7: 'b' is not declared", "4:7: 'a' is an array: write its indices in parentheses",
      "5:1: 'a' is an array: write its indices in parentheses", "6:9: an array index needs a number here, not a text",
      "7:5: 'a' is already declared as INTEGER", "8:5: 'a' is declared with 1 dimension, not 2",
      "9:13: an array holds INTEGER, LONG, SINGLE, DOUBLE, STRING, STRING * n or TYPE elements", "10:7: 'q' is not declared",
      "11:22: an array has at most 5 dimensions", "12:5: text variables end in '$': write 's$'",
      "13:8: expected the array's bounds in parentheses", "14:9: arrays are declared with DIM",
      "15:7: 'a$' is an array: write its indices in parentheses"]),
    # ---- types and arguments
    ("text-for-number", 'defint i\ni = "a"\nx$ = 5\nSLEEP "1"\nPRINT LEN(5)\n',
     ["2:5: a text cannot be assigned to the number variable 'i'",
      "3:6: a number cannot be assigned to the text variable 'x$': use STR$",
      "4:7: SLEEP needs a number here, not a text", "5:11: LEN needs a text here, not a number"]),
    ("mixed-operands", 'defint i\nPRINT "a" + 1\nIF "a" = 1 THEN END\nIF "a" THEN END\nPRINT -"a"\n',
     ["2:11: a text and a number cannot be combined with '+': use STR$",
      "3:8: a text cannot be compared with a number: use STR$ or LEN",
      "4:4: a text is not a condition: compare it, or test LEN", "5:7: a text cannot be negated"]),
    ("argument-counts", 'PRINT LEFT$("a")\nPRINT INSTR("a")\nPRINT CHR$\nPRINT TIMER(1)\n',
     ["1:7: LEFT$ takes 2 arguments, not 1", "2:7: INSTR takes 2 to 3 arguments, not 1",
      "3:7: CHR$ needs an argument in parentheses", "4:7: TIMER takes 0 arguments, not 1"]),
    ("argument-kinds", 'PRINT MID$("abc")\nPRINT ASC(65)\nPRINT MID$("abc", 1, 2, 3)\nPRINT CHR$("a")\n',
     ["1:7: MID$ takes 2 to 3 arguments, not 1", "2:11: ASC needs a text here, not a number",
      "3:7: MID$ takes 2 to 3 arguments, not 4", "4:12: CHR$ needs a number here, not a text"]),
    # Chains of any length end in a diagnostic, never in a crash.
    ("long-chains", "PRINT 2" + " ^ 2" * 70000 + "\nPRINT 1" + " + 1" * 70000 + "\nPRINT " + "-" * 70000 + "1\n"
     "PRINT " + "NOT " * 70000 + "1\nPRINT " + "(" * 70000 + "1\n",
     ["1:3205: expression too long: split it over several statements",
      "2:3205: expression too long: split it over several statements",
      "3:206: nested too deeply", "4:803: nested too deeply", "5:207: nested too deeply"]),
    # A mark of UTF-8 before the first line moves nothing.
    ("byte-order-mark", "\ufeffPRINT x\n", ["1:7: 'x' is not declared"]),
    ("not-an-array", "defint i\ni = i(2)\ni(1) = 2\nfoo(1)\n",
     ["2:5: 'i' is not an array", "3:1: 'i' is not an array", "4:1: 'foo' is not a SUB"]),
    # ---- objects and members
    ("members", 'DIM f AS FILE\nf.Opn "x", 0\nPRINT f.handle(1)\ndefint n\nPRINT n.Size\nf.Open "x"\nPRINT app.title\n'
     'app.title "x"\nf.Close = 1\n',
     ["2:3: FILE object 'f' has no member 'Opn'", "3:9: .handle is a property and takes no arguments",
      "5:7: 'n' is a number and has no members", "6:3: .Open takes 2 arguments, not 1",
      "7:11: app.title can be set but not read", "8:5: app.title is set with '='", "9:3: .Close cannot be assigned"]),
    ("object-as-value", "DIM d AS DATE\nPRINT d\nd = 1\n",
     ["2:7: 'd' is a DATE object: use one of its members", "3:1: 'd' is a DATE object and cannot be assigned"]),
    ("resources", '$RESOURCE one AS "res.txt"\n$RESOURCE ONE AS "res.txt"\ns$.extractres "two"\ns$.extractres n$\n',
     ["2:11: resource 'ONE' is declared twice", "3:15: resource 'two' is not declared with $RESOURCE",
      "4:15: .extractres needs a resource name as a literal text"]),
    ("transfer-items", 'DIM f AS FILE\nf.Write 5\nDIM s AS SOCKET\ndefint r\nr = s.Recv(1, 2, 3)\n',
     ["2:9: .Write needs a variable here", "5:15: .Recv needs a text variable here"]),
    # ---- one diagnostic per statement, several statements per line
    ("one-per-statement", "PRINT a + b: PRINT c\n", ["1:7: 'a' is not declared", "1:20: 'c' is not declared"]),
    # ---- procedures
    # A module's procedures keep static variables (their symbols are its
    # interface): there recursion is refused.
    ("recursion-in-module", "SUB Tick\n  Tock\nEND SUB\nSUB Tock\n  Tick\nEND SUB\nFUNCTION F (n)\n  F = F(n - 1)\nEND FUNCTION\n",
     ["2:3: 'Tick' calls itself through 'Tock': a module's procedures keep static variables and cannot recurse",
      "5:3: 'Tock' calls itself through 'Tick': a module's procedures keep static variables and cannot recurse",
      "8:7: 'F' calls itself: a module's procedures keep static variables and cannot recurse"], ("--module",)),
    # An array argument is written a() (or a alone).
    ("array-arguments", "DIM a(3), t$(2), m(1, 1)\ndefint r\nr = Twice(a())\nTake a\nTake t$()\nTake 5\nr = Twice(a)\n"
     "Take m()\nSUB Take (v())\n  PRINT v(1)\nEND SUB\nFUNCTION Twice (x)\n  Twice = x * 2\nEND FUNCTION\n",
     ["3:11: 'Twice' takes a number here, not the array 'a'", "5:6: the array parameter 'v' takes INTEGER elements, not STRING",
      "6:6: the array parameter 'v' needs an array, written with '()'", "7:11: 'a' is an array: write its indices in parentheses",
      "8:6: 'Take' uses 'v' with 1 index: this array has 2 dimensions"]),
    # A forward DECLARE says what its definition says, or is faulted at its
    # own place; one whose procedure is not in the source is a module's.
    ("declare-disagrees", "DECLARE SUB Show (n AS INTEGER, s$)\nDECLARE SUB Other (a())\n  DECLARE FUNCTION Half (x)\n"
     "DECLARE SUB Show (n AS DOUBLE)\nDECLARE SUB Mod1 (x AS DOUBLE)\nShow 1, \"a\"\n"
     "SUB Show (n AS DOUBLE, s$)\nEND SUB\nSUB Other (a() AS DOUBLE)\nEND SUB\nSUB Half (x)\nEND SUB\n",
     ["1:1: DECLARE of 'Show' does not match its definition at line 7: parameter 1 is DOUBLE in the SUB, not INTEGER",
      "2:1: DECLARE of 'Other' does not match its definition at line 9: parameter 1 is DOUBLE array in the SUB, not INTEGER array",
      "3:3: DECLARE of 'Half' does not match its definition at line 11: it is defined as a SUB",
      "4:1: DECLARE of 'Show' does not match its definition at line 7: the SUB takes 2 parameters, not 1",
      "5:19: a routine outside this program takes 32-bit values: INTEGER or STRING"]),
    ("shared-and-static-places", "STATIC a AS INTEGER\nSHARED b\nDIM c AS INTEGER\nSUB P\n  DIM SHARED d AS INTEGER\n"
     "  SHARED nothere, c\nEND SUB\nOPTION BASE 2\n",
     ["1:1: STATIC stands inside a SUB or FUNCTION",
      "2:1: SHARED stands inside a SUB or FUNCTION; the main body writes DIM SHARED",
      "5:7: DIM SHARED stands in the main body; a procedure writes SHARED",
      "6:10: 'nothere' is not a variable of the main program", "8:13: OPTION BASE is 0 or 1"]),
    ("call-arguments", "defint a, r\nShow 1, 2\nr = Twice(\"a\")\nr = Show\nInc 5\nSUB Show (a)\nEND SUB\n"
     "FUNCTION Twice (x)\n Twice = x\nEND FUNCTION\nSUB Inc (BYREF p)\nEND SUB\n",
     ["2:1: 'Show' takes 1 argument, not 2", "3:11: 'Twice' needs a number here, not a text",
      "4:5: 'Show' is a SUB and gives no value", "5:5: the BYREF parameter 'p' needs an INTEGER variable"]),
    ("byref-kinds", "DIM d AS DOUBLE, a(2)\nInc d\nInc s$\nInc a(1)\nSUB Inc (BYREF p)\nEND SUB\n",
     ["2:5: the BYREF parameter 'p' needs an INTEGER variable", "3:5: the BYREF parameter 'p' needs an INTEGER variable",
      "4:5: the BYREF parameter 'p' needs an INTEGER variable"]),
    # Found late (an array's dimensions) or early, the faults of a line come in column order.
    ("column-order", "DIM m(1, 1)\nTake m(): PRINT zz\nSUB Take (v())\n  PRINT v(1)\nEND SUB\n",
     ["2:6: 'Take' uses 'v' with 1 index: this array has 2 dimensions", "2:17: 'zz' is not declared"]),
    ("procedure-structure", "EXIT SUB\nSUB A\n EXIT FUNCTION\n SUB B\nEND SUB\nEND SUB\nSUB A\nEND SUB\nSUB C\n",
     ["1:6: EXIT SUB outside a SUB", "3:7: EXIT FUNCTION outside a FUNCTION",
      "4:2: a SUB stands at the top level, outside every block and procedure", "6:1: END SUB without SUB",
      "7:5: SUB 'A' is defined twice", "9:1: SUB without END SUB"]),
    ("procedure-headers", "SUB A$\nEND SUB\nSUB B (x$ AS INTEGER)\nEND SUB\nSUB C (BYREF s$)\nEND SUB\n"
     "FUNCTION D (x, x)\nEND FUNCTION\nSUB E AS INTEGER\nEND SUB\nSUB PRINT\nEND SUB\ndefint Foo\nSUB Foo\nEND SUB\n",
     ["1:5: a SUB gives no value: its name has no '$'", "3:14: 'x$' ends in '$' and so holds text",
      "5:14: BYREF is for INTEGER parameters", "7:16: parameter 'x' is named twice",
      "9:7: a SUB gives no value and has no type", "11:5: 'PRINT' is a reserved word and cannot name a procedure",
      "13:8: 'Foo' is a procedure and cannot name a variable"]),
    ("declarations", "DECLARE SUB A LIB \"x.so\" ALIAS \"a b\"\nDECLARE FUNCTION B$ LIB \"x.so\"\n"
     "DECLARE SUB C LIB \"x.so\" (d AS DOUBLE)\nDECLARE SUB F\nDECLARE SUB F\nDECLARE SUB G LIB \"x.so\"\nSUB G\nEND SUB\n",
     ["1:32: an exported name is letters, digits and '_', '.', '@', '$'",
      "2:18: a library's routine gives an INTEGER: its name has no '$'",
      "3:27: a routine outside this program takes 32-bit values: INTEGER or STRING",
      "5:13: 'F' is declared twice", "7:5: 'G' is declared with DECLARE and cannot be defined here too"]),
    ("routine-values", "DIM t AS TIMER\ndefint id\nt.ontimer = 5\nApp.OnExit = S2\nid = THREADSTART(S, 0)\n"
     "SUB S\nEND SUB\nSUB S2 (a)\nEND SUB\n",
     ["3:13: .ontimer needs the name of a SUB of this program without parameters",
      "4:14: App.OnExit needs the name of a SUB of this program without parameters",
      "5:18: THREADSTART needs the name of a FUNCTION of this program with one INTEGER parameter"]),
    ("thread-routines", "defint id\nid = THREADSTART(F2, 0)\nid = THREADSTART(F3$, 0)\nid = THREADSTART(F4, 0)\n"
     "FUNCTION F2 (a, b)\nEND FUNCTION\nFUNCTION F3$ (a)\nEND FUNCTION\nFUNCTION F4 (a$)\nEND FUNCTION\n",
     ["2:18: THREADSTART needs the name of a FUNCTION of this program with one INTEGER parameter",
      "3:18: THREADSTART needs the name of a FUNCTION of this program with one INTEGER parameter",
      "4:18: THREADSTART needs the name of a FUNCTION of this program with one INTEGER parameter"]),
    # What a timer, the exit event or a thread runs, and what that calls,
    # uses no texts, objects, arrays or INPUT; the main body may.
    ("routines-use-no-texts", "DIM t AS TIMER\ndefint id\nt.ontimer = Tick\nApp.OnExit = Leave\nid = THREADSTART(W, 1)\n"
     "a$ = \"ok\": Show\nSUB Tick\n  PRINT \"t\"; 1.5: Show\nEND SUB\nSUB Show\n  PRINT a$ + \"!\"\nEND SUB\n"
     "SUB Leave\n  DIM f AS FILE\nEND SUB\nFUNCTION W (n)\n  DIM b(3)\n  W = LEN(STR$(n))\nEND FUNCTION\n",
     ["11:12: texts cannot be used in 'Show', which a timer runs through 'Tick': the runtime's buffers and heap are shared"
      " with the main program without a lock",
      "14:7: objects other than TIMER cannot be used in 'Leave', which the exit event runs: the runtime's buffers and"
      " heap are shared with the main program without a lock",
      "17:7: arrays cannot be used in 'W', which a thread runs: the runtime's buffers and heap are shared with the"
      " main program without a lock"]),
    ("procedure-labels", "GOTO inner\nSUB A\ninner:\n GOTO outer\nEND SUB\nouter:\n",
     ["1:6: label 'inner' is not defined", "4:7: label 'outer' is not defined in 'A'"]),
    # ---- files by number and error trapping
    ("open-forms", 'OPEN "a" AS #1\nOPEN "a" FOR READING AS #1\nOPEN "a" FOR INPUT #1\nOPEN 1 FOR INPUT AS #1\n',
     ["1:10: expected FOR and a mode after OPEN's path", "2:14: expected INPUT, OUTPUT, APPEND, RANDOM or BINARY after FOR",
      "3:20: expected AS and a file number after the mode", "4:6: OPEN's path needs a text here, not a number"]),
    ("file-statement-forms", 'PRINT #1 "x"\nPRINT #1, USING "#"\nDEFINT n: LINE INPUT #1, n\nINPUT #1\nGET #1, 1\n'
     'PUT #1, , "x"\nSEEK #1\nNAME "a" TO "b"\nCLOSE #"a"\nx$ = INPUT$(1)\n',
     ["1:10: expected ',' after the file number before a text",
      "2:20: expected ';' after the USING format before the end of the line",
      "3:26: LINE INPUT # reads into a text variable",
      "4:9: expected ',' and a variable after the file number before the end of the line",
      "5:10: expected ',' and the variable to read before the end of the line", "6:11: PUT needs a variable",
      "7:8: expected ',' and the position after the file number before the end of the line",
      "8:10: expected AS and the new path after NAME's path", "9:8: the file number needs a number here, not a text",
      "10:14: expected ',' and a file number before ')'"]),
    ("trap-forms", 'ON ERROR PRINT\nON ERROR GOTO nowhere\nRESUME nowhere\nERROR "x"\n',
     ["1:10: expected GOTO after ON ERROR", "2:15: label 'nowhere' is not defined", "3:8: label 'nowhere' is not defined",
      "4:7: ERROR needs a number here, not a text"]),
    # A routine a timer runs shares the runtime's buffers: no files by number, no trapping there
    ("timer-routine-files", 'DIM t AS TIMER\nSUB Tick\nON ERROR GOTO h\nh:\nEND SUB\nt.ontimer = Tick\n',
     ["3:1: error trapping cannot be used in 'Tick', which a timer runs: the runtime's buffers and heap are shared "
      "with the main program without a lock"]),
    # TYPE records: a field of an unknown type, an unknown field, records of different TYPEs, LSET into a number
    ("records", "TYPE Point\n    x AS INTEGER\n    y AS Vector\n    x AS DOUBLE\n    name AS STRING\n"
     "    s$ AS STRING * 2\nEND TYPE\nTYPE Box\n    w AS INTEGER\n    t AS STRING * 3\nEND TYPE\n"
     "DIM p AS Point, b AS Box, n AS INTEGER, f AS STRING * 4\np.z = 1\np = b\nPRINT p\n"
     "LSET p.x = \"a\"\nb.w = \"text\"\nPRINT n.foo\nSWAP b.t, f\nDIM d AS Nothing\np.x.y = 3\nb = 5\n"
     "Show b\nSUB Show (r AS Point)\nEND SUB\n",
     ["3:10: unknown type 'Vector'",
      "4:5: field 'x' is named twice",
      "5:13: a TYPE's text has a fixed length: STRING * n",
      "6:5: a field's name has no '$': its type is written after AS",
      "13:3: TYPE 'Point' has no field 'z'",
      "14:5: a record of TYPE Box cannot be assigned to one of TYPE Point",
      "15:7: 'p' is a record: use its fields",
      "16:8: LSET writes into a fixed-length text (STRING * n) or a TYPE's text field",
      "17:7: a text cannot be assigned to a number field",
      "18:7: 'n' is a number and has no members",
      "19:11: SWAP exchanges two variables of one type",
      "20:10: unknown type 'Nothing'",
      "21:5: only a record has fields: '.y' is no field",
      "22:5: only a record can be assigned to a record of TYPE Box",
      "23:6: the parameter 'r' needs a record of TYPE Point, not Box"]),
    # a TYPE only at the top level, after the TYPEs its fields name, closed by END TYPE
    ("type-blocks", "SUB s\nTYPE Inner\n    a AS INTEGER\nEND TYPE\nEND SUB\nTYPE Self\n    me AS Self\nEND TYPE\n"
     "TYPE Open\n    a AS INTEGER\n",
     ["2:1: a TYPE stands at the top level, outside every block and procedure",
      "7:11: unknown type 'Self'",
      "9:6: TYPE without END TYPE"]),
]


class DiagnosticsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Workdir()
        cls.work.write("res.txt", "resource text\n")

    @classmethod
    def tearDownClass(cls):
        cls.work.close()

    def diagnose(self, name, source, options=()):
        path = self.work.write(name + ".bas", source)
        status, out, err = tarnquil(*options, path, "-o", os.path.join(self.work.path, name))
        self.assertFalse(os.path.exists(os.path.join(self.work.path, name)), "nothing is built")
        return status, out, err.decode()

    def test_cases(self):
        for name, source, expected, *options in CASES:
            with self.subTest(case=name):
                status, out, err = self.diagnose(name, source, *options)
                self.assertEqual((status, out), (1, b""), err)
                path = os.path.join(self.work.path, name + ".bas")
                heads = [line[len(path) + 1:].replace(": error: ", ": ", 1)
                         for line in err.splitlines() if line.startswith(path + ":")]
                self.assertEqual(heads, expected, err)

    def test_source_line_and_caret(self):
        status, _, err = self.diagnose("caret", "defint i\n\tx = i +  y ' note\r\n")
        path = os.path.join(self.work.path, "caret.bas")
        self.assertEqual(status, 1)
        self.assertEqual(err, "%s:2:2: error: 'x' is not declared\n\tx = i +  y ' note\n\t^\n" % path)

    def test_mark_is_not_shown(self):
        status, _, err = self.diagnose("mark", b"\xef\xbb\xbfPRINT x\n")
        self.assertEqual((status, err), (1, "%s:1:7: error: 'x' is not declared\nPRINT x\n      ^\n"
                                         % os.path.join(self.work.path, "mark.bas")))

    def test_long_line_shows_a_window(self):
        # 80 columns of the line around the caret, "..." where it is cut.
        for name, source, window, caret in [
            ("start", "PRINT y" + " + 1" * 50, "PRINT y" + " + 1" * 18 + " ...", 6),
            ("middle", "PRINT " + "1 + " * 50 + "y" + " + 1" * 50, "..." + "1 + " * 10 + "y" + " + 1" * 9 + " + ...", 43),
            ("end", "PRINT " + "1 + " * 50 + "y", "... + " + "1 + " * 19 + "y", 82),
            ("huge", "PRINT y; \"" + "x" * 1000000 + "\"", "PRINT y; \"" + "x" * 70 + "...", 6),
        ]:
            with self.subTest(case=name):
                status, _, err = self.diagnose(name, source + "\n")
                self.assertEqual(status, 1)
                self.assertEqual(err.splitlines()[1:], [window, " " * caret + "^"])

    def test_at_most_twenty(self):
        source = "".join("PRINT v%d\n" % i for i in range(25))
        status, _, err = self.diagnose("many", source)
        path = os.path.join(self.work.path, "many.bas")
        lines = [l for l in err.splitlines() if l.startswith(path + ":")]
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 21)
        self.assertEqual(lines[19], "%s:20:7: error: 'v19' is not declared" % path)
        self.assertEqual(lines[20], "%s: stopped after 20 errors" % path)


if __name__ == "__main__":
    unittest.main(verbosity=2)
