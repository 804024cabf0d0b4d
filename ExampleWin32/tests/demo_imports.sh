#!/usr/bin/env bash
# A demo binds exactly the given names of FlatBridge.dll at load time: its import table
# names them and nothing else of FlatBridge.dll, so a loader refuses to start it without them.
# Usage: demo_imports.sh <objdump> <demo.exe> <name>...
set -u
OBJDUMP=$1 EXE=$2
shift 2
NAMES=$("$OBJDUMP" -p "$EXE" | awk '/DLL Name:/ { p = ($3 == "FlatBridge.dll"); next } p && NF == 3 && $2 ~ /^[0-9]+$/ { print $3 }' | sort)
EXPECTED=$(printf '%s\n' "$@" | sort)
if [ "$NAMES" != "$EXPECTED" ]; then
  echo "FAIL: imports from FlatBridge.dll differ"
  diff <(echo "$EXPECTED") <(echo "$NAMES")
  exit 1
fi
echo "PASS: $(echo "$NAMES" | wc -l) imports from FlatBridge.dll"
