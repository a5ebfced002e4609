$APPTYPE CONSOLE
DIM d AS DATE
defint t
app.title = "Tarnquil DATE Object (Linux)"
SHELL "/bin/date"
PRINT "time$ = "; TIME$
PRINT "timer = "; TIMER
PRINT "time  = "; TIME
PRINT "date$ = "; DATE$

COLOR 10,0: PRINT ".Update gets local time in DATE Object members": COLOR 7,0
d.Update
Report
PAUSE

COLOR 10,0: PRINT ".UpdateUTC gets UTC time in DATE Object members": COLOR 7,0
d.UpdateUTC
Report
PAUSE

COLOR 10,0: PRINT ".SaveInt saves DATE contents to time integer": COLOR 7,0
t = d.SaveInt
PRINT "time  = "; t

COLOR 10,0: PRINT ".LoadInt loads a time integer to DATE Object": COLOR 7,0
d.LoadInt t
Report
PAUSE

COLOR 10,0: PRINT "Now we write to DATE Object members": COLOR 7,0
d.Year = 1999
d.Month = 12
d.DayOfWeek = 5
d.Day = 31
d.Hour = 23
d.Minute = 59
d.Second = 59
d.DayOfYear = 365
Report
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
