#!/usr/bin/env bash
# Frames per second of each runner's loop (RunnerHost, NoVSync) for the quit window, and for
# the frame of Dear ImGui's own examples next to those examples' own loops built the same
# way; printed with the machine's core count. Usage: benchmark.sh <bin dir> [seconds]
# (Dear ImGui's Direct3D 12 example asks for a 0 x 0 swap chain, which Wine's DXGI rejects,
# so the Direct3D 12 runner has no example to compare with here.)
set -u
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
for pair in d3d11:directx11 gl3:opengl3; do
  r=${pair%%:*} e=${pair#*:}
  echo "runner $r example frame, vsync 1:    $(fps "$BIN/RunnerHost.exe" --runner $r --demo-ui --fps --seconds "$SECS")"
  echo "example_win32_$e own loop:  $(BENCH_SECONDS=$SECS fps "$BIN/ExampleLoop_$e.exe")"
done
