#!/usr/bin/env bash
# Prints the tests skipped in a ctest run, with their reasons, and how many:
# GoogleTest's "[  SKIPPED ]" cases and Qt Test's "SKIP" lines.
#   scripts/windows-test-summary.sh LastTest.log
set -euo pipefail
log=$1
awk '
    /: Skipped$/ { reason = 1; next }
    reason == 1 { why = $0; reason = 0; next }
    /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)/ { print "    " $4 ": " why; count++; next }
    /^SKIP   : / { sub(/^SKIP   : /, ""); print "    " $0; count++ }
    END { printf "skipped under Wine: %d test case(s)\n", count }
' "$log" | tr -d '\r'
