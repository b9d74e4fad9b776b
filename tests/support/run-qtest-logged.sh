#!/bin/sh
# Runs a Qt Test program with its log written to a file, then prints the log.
#   run-qtest-logged.sh LOG COMMAND...
log=$1
shift
rm -f "$log"
"$@" -o "$log,txt"
status=$?
cat "$log" 2>/dev/null
exit $status
