#!/usr/bin/env bash
# The host stops with a message and a non-zero exit code when FlatBridge.dll or one of
# its exports is missing. Usage: missing_library.sh <RunnerHost.exe> <stand-in FlatBridge.dll>
# (the stand-in lacks the exports that --print-layout needs).
set -u
TOOLS=${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}
EXE=$1 STAND_IN=$2
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
status=0

expect() { # what directory message [host options...]
  local what=$1 dir=$2 message=$3 out rc; shift 3
  (cd "$dir" && WINE_RUN_TIMEOUT=30 "$TOOLS/wine-run" "$dir/RunnerHost.exe" "$@" >"$dir/output" 2>&1)
  rc=$?
  out=$(tr -d '\r\0' <"$dir/output")
  if [ "$rc" = 0 ] || ! grep -qF "$message" <<<"$out"; then
    echo "FAIL $what: exit code $rc, output: $out"; status=1
  else
    echo "PASS $what: $message"
  fi
}

mkdir -p "$DIR/no-library" "$DIR/no-export"
cp "$EXE" "$DIR/no-library/"
cp "$EXE" "$STAND_IN" "$DIR/no-export/"
expect "no library" "$DIR/no-library" "cannot load FlatBridge.dll" --frames 1
expect "no export" "$DIR/no-export" "FlatBridge.dll has no export igGetItemRectMin" --print-layout --frames 1
exit $status
