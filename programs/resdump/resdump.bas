$APPTYPE CONSOLE
$RESOURCE resdump As "resdump.bas"
$RESOURCE cmdlin As "cmdline.bas"
cls
app.title="Tarnquil $RESOURCE"
defstr r$
print "====resource 1"
r$.extractres "resdump"
print r$: pause
print "====resource 2"
r$.extractres "cmdlin"
print r$: pause
END
