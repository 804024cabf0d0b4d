#!/usr/bin/env bash
# Frames per second of the full demo's frames (DrawDemoUI, NoVSync, same window size) on
# the host-side Direct3D 12 runner and on FlatBridge's HostLoopD3D12, one run each, and
# their ratio. Usage: benchmark.sh <bin dir> [seconds]
set -u
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}   # as measured: two rasterizer threads
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}/wine-lib.sh"
BIN=$(cd "$1" && pwd) SECS=${2:-5}
trap wine_session_end EXIT
wine_session_begin || exit 1
cd "$WINE_SESSION"
cp "$BIN/HostLoopD3D12Tests.exe" "$BIN/FlatBridge.dll" .
echo "host cores: $(nproc), LP_NUM_THREADS=$LP_NUM_THREADS, $SECS s per run"
fps() { rm -f imgui.ini; wine_run $((SECS + 30)) ./HostLoopD3D12Tests.exe --fps "$1" --seconds "$SECS" 2>/dev/null | tr -d '\r' | grep '^fps' | sed 's/^fps //'; }
HOST=$(fps host) FB=$(fps flatbridge)
echo "HostLoopD3D12Step:      ${HOST:-run failed} fps"
echo "FlatBridge HostLoopD3D12: ${FB:-run failed} fps"
[ -n "$HOST" ] && [ -n "$FB" ] && awk -v h="$HOST" -v f="$FB" 'BEGIN { printf "ratio host-side / FlatBridge: %.3f\n", h / f }'
