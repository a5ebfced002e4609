$APPTYPE CONSOLE
DIM d AS DATE
defint now, loaded, saved, count
app.title = "Tarnquil DATE Object (Linux) Marathon"
PRINT
PRINT "This program uses .LoadInt of random numbers"
PRINT "up to current time and then .SaveInt to test"
PRINT "for discrepancies."
PRINT "When a loaded value <> the saved value, we print"
PRINT "DATE Object contents for each as a diagnostic"
PRINT "which might indicate the nature of the fault."
PAUSE
RANDOMIZE TIMER
now = TIME
again:
loaded = RND(now)
d.LoadInt loaded
saved = d.SaveInt
IF saved = loaded THEN SLEEP 0.1: PRINT ".";: count = count + 1: IF count < 100 THEN GOTO again ELSE GOTO done

difference:
app.title = ".LoadInt/.SaveInt difference:"
PRINT "successful tests = "; count
COLOR 10,0: PRINT "Loaded value = "; loaded: COLOR 7,0
Report
COLOR 10,0: PRINT "Saved value  = "; saved: COLOR 7,0
d.LoadInt saved
Report
PAUSE

done:
PRINT "successful tests = "; count
END

SUB Report
  COLOR 11,0
  PRINT "Read DATE Object info"
  COLOR 7,0
  PRINT "Year         "; d.Year
  PRINT "Month        "; d.Month
  PRINT "Day          "; d.Day
  PRINT "Hour         "; d.Hour
  PRINT "Minute       "; d.Minute
  PRINT "Second       "; d.Second
  PRINT "DayOfWeek    "; d.DayOfWeek
  PRINT "DayOfYear    "; d.DayOfYear
END SUB
