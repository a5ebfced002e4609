$APPTYPE CONSOLE
app.title = "Tarnquil App.OnExit test"
App.OnExit = ExitRoutine
PRINT "Press ctrl-c or ctrl-Break to activate Exit routine"
DO: SLEEP 0.1: LOOP

SUB ExitRoutine
  PRINT "You activated the Exit Event routine"
  PAUSE
  END 0
END SUB
