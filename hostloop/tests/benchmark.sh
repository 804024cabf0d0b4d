#!/usr/bin/env bash
# Frames per second of the runner loop with NoVSync, for the quit window, per runner;
# printed with the machine's core count. Usage: benchmark.sh <RunnerHost.exe> [seconds] [runners...]
set -u
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}/wine-lib.sh"
EXE=$1 SECS=${2:-5}; shift 2 2>/dev/null || shift $#
RUNNERS=${*:-d3d11 d3d12 gl3}
trap wine_session_end EXIT
wine_session_begin || exit 1
cd "$WINE_SESSION"
echo "host cores: $(nproc), LP_NUM_THREADS=$LP_NUM_THREADS"
for r in $RUNNERS; do
  rm -f imgui.ini
  wine_run $((SECS + 30)) "$EXE" --runner "$r" --no-vsync --fps --seconds "$SECS" | tr -d '\r' | grep '^fps' || echo "fps $r: run failed"
done
