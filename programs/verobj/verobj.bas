$APPTYPE CONSOLE
DIM version AS VERSION
app.title = "Tarnquil(tm) VERSION Object (Linux) 1.0"
COLOR 10,0
PRINT "String Functions:"
COLOR 7,0
PRINT "version.sysname     = "; version.sysname
PRINT "version.nodename    = "; version.nodename
PRINT "version.release     = "; version.release
PRINT "version.version     = "; version.version
PRINT "version.machine     = "; version.machine
PRINT "version.domainname  = "; version.domainname
