#!/usr/bin/env bash
# Frames per second of each runner's loop (RunnerHost, NoVSync) for the quit window, and for
# the frame of Dear ImGui's own examples next to those examples' own loops built the same
# way (their Direct3D 12 swap chain gets the client size, see ExampleLoopBench.h), with the
# ratio runner / example; printed with the machine's core count.
# Usage: benchmark.sh <bin dir> [seconds]
set -u
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}   # as measured: two rasterizer threads
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}/wine-lib.sh"
BIN=$1 SECS=${2:-5}
trap wine_session_end EXIT
wine_session_begin || exit 1
cd "$WINE_SESSION"
echo "host cores: $(nproc), LP_NUM_THREADS=$LP_NUM_THREADS, $SECS s per run"
fps() { rm -f imgui.ini; wine_run $((SECS + 30)) "$@" 2>/dev/null | tr -d '\r' | grep '^fps' | sed 's/^fps //' || echo "run failed"; }
for r in d3d11 d3d12 gl3; do
  echo "runner $r quit window, NoVSync:      $(fps "$BIN/RunnerHost.exe" --runner $r --no-vsync --fps --seconds "$SECS")"
done
# runner:example:sync interval of both loops (the Direct3D 12 pair runs NoVSync)
for row in d3d11:directx11:1 gl3:opengl3:1 d3d12:directx12:0; do
  IFS=: read -r r e sync <<<"$row"
  opt=; label="vsync 1"
  [ "$sync" = 0 ] && opt=--no-vsync label=NoVSync
  a=$(fps "$BIN/RunnerHost.exe" --runner $r --demo-ui $opt --fps --seconds "$SECS")
  b=$(BENCH_NOVSYNC=$((1 - sync)) BENCH_SECONDS=$SECS fps "$BIN/ExampleLoop_$e.exe")
  echo "runner $r example frame, $label:    $a"
  echo "example_win32_$e own loop, $label:  $b"
  echo "ratio runner $r / example_win32_$e: $(awk -v a="${a#* }" -v b="${b#* }" 'BEGIN { split(a, x, " "); split(b, y, " "); if (y[1] > 0) printf "%.2f", x[1] / y[1]; else print "-" }')"
done
