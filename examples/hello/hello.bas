$APPTYPE CONSOLE
$RESOURCE note AS "note.txt"
REM hello: a greeting, a text the build embedded, and a pause.
app.title = "Hello from Tarnquil"
PRINT "Hello, world!"
defstr note$
note$.extractres "note"
PRINT note$;
PAUSE
