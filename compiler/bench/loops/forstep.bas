' FOR ... STEP: 100,000,000 passes over every third number, folding each in.
defint i, s
FOR i = 1 TO 300000000 STEP 3
  s = s XOR i
NEXT
PRINT s
