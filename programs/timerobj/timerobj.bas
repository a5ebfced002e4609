$APPTYPE CONSOLE
DIM timer1 AS TIMER
defint counter
app.title = "Tarnquil(tm) TIMER Object Workout"
PRINT

COLOR 11,0: PRINT "1. Test one-shot mode; interval = 3000 msecs": COLOR 7,0
timer1.ontimer = RoutineA
timer1.interval = 3000
timer1.enabled = 1
PrintFields
DO: SLEEP 0.1: LOOP UNTIL counter >= 1
PRINT "TIMER .Repeated=false worked!"
PRINT

COLOR 11,0: PRINT "2. Test .Repeated mode; interval = 500 msecs": COLOR 7,0
timer1.ontimer = RoutineB
timer1.interval = 500
timer1.repeated = 1
timer1.enabled = 1
PrintFields
DO: SLEEP 0.1: LOOP UNTIL counter >= 30
timer1.enabled = 0
PRINT
PRINT "TIMER .Repeated=true worked!"
PRINT
PAUSE
END

SUB RoutineA
  PRINT "TIMER event triggered"
  counter = counter + 1
END SUB

SUB RoutineB
  PRINT ".";
  counter = counter + 1
END SUB

SUB PrintFields
  COLOR 10,0
  PRINT "timer1.enabled ="; timer1.enabled
  PRINT "timer1.interval="; timer1.interval
  PRINT "timer1.repeated="; timer1.repeated
  PRINT "timer1.ontimer ="; timer1.ontimer
  PRINT
  COLOR 7,0
END SUB
