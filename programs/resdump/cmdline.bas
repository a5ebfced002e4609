$APPTYPE CONSOLE
defint i
print "CommandCount = "; commandcount
for i=0 to commandcount
print "arg "; str$(i); ": "; command$(i)
next i
END
