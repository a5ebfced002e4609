' SELECT CASE of ten branches, 50,000,000 times.
defint i, k, s
FOR i = 1 TO 50000000
  k = i AND 15
  SELECT CASE k
  CASE 0: s = s + 1
  CASE 1: s = s + 3
  CASE 2: s = s XOR 5
  CASE 3: s = s - 7
  CASE 4: s = s + 11
  CASE 5: s = s XOR 13
  CASE 6: s = s - 17
  CASE 7: s = s + 19
  CASE 8: s = s XOR 23
  CASE ELSE: s = s - 1
  END SELECT
NEXT
PRINT s
