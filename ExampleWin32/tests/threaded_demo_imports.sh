#!/usr/bin/env bash
# The threaded demo imports from FlatBridge.dll its runner and the demo windows'
# eighteen functions, none of the image's.
# Usage: threaded_demo_imports.sh <objdump> <ThreadedDemoD3D.exe>
set -u
OBJDUMP=$1 EXE=$2
NAMES=$("$OBJDUMP" -p "$EXE" | awk '/DLL Name:/ { p = ($3 == "FlatBridge.dll"); next } p && NF == 3 && $2 ~ /^[0-9]+$/ { print $3 }' | sort)
EXPECTED=$(printf '%s\n' HostLoopD3D11 ImFontAtlas_AddFontDefault ImFontAtlas_AddFontFromFileTTF \
  ImPlot_ShowDemoWindow igBegin igButton igCheckbox igColorEdit3 igDebugCheckVersionAndDataLayout \
  igEnd igGetIO_Nil igGetVersion igSameLine igSetNextWindowPos igSetNextWindowSize igShowDemoWindow \
  igSliderFloat igStyleColorsDark igText | sort)
if [ "$NAMES" != "$EXPECTED" ]; then
  echo "FAIL: imports from FlatBridge.dll differ"
  diff <(echo "$EXPECTED") <(echo "$NAMES")
  exit 1
fi
echo "PASS: $(echo "$NAMES" | wc -l) imports from FlatBridge.dll"
