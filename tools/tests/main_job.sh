#!/usr/bin/env bash
# tools/main-job runs every host it knows, without a display (its private Xvfb): the
# host's window appears with its title, the screenshot is written, the exit code is 0.
#   main_job.sh <windows build dir>
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
export FLATBRIDGE_BUILD_DIR=$1 MAIN_JOB_SECONDS=1
unset DISPLAY
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# host and options | the title its window has
CASES="DemoGL|Dear ImGui OpenGl Example
DemoD3D|Dear ImGui DirectX Example
TinyDemoGL|Dear ImGui OpenGl Example
TinyDemoD3D|Dear ImGui DirectX Example
ThreadedDemoD3D|Dear ImGui DirectX Example
HelloFlatBridge|Hello, FlatBridge
RunnerHost|Dear ImGui DirectX Example
RunnerHost --runner d3d11|Dear ImGui DirectX Example
RunnerHost --runner d3d12|Dear ImGui DirectX Example
RunnerHost --runner gl3|Dear ImGui OpenGl Example
DemoD3DVantle|Dear ImGui DirectX12 Example
HostLoopD3D11|Dear ImGui DirectX11 Example
HostLoopD3D12|Dear ImGui DirectX12 Example
HostLoopGL3|Dear ImGui OpenGl3 Example"

for name in $("$ROOT/tools/main-job" --list); do
  grep -q "^$name[ |]" <<<"$CASES" || fail "main-job knows $name, which no case here runs"
done

n=0
while IFS='|' read -r command title; do
  n=$((n + 1))
  shot=$OUT/$n.png
  read -ra words <<<"$command"
  log=$(MAIN_JOB_SCREENSHOT=$shot "$ROOT/tools/main-job" "${words[@]}" 2>&1 </dev/null); rc=$?
  printf '%s\n' "$log" | sed "s/^/[$command] /"
  grep -Fqx "main-job: window \"$title\" appeared" <<<"$log" || fail "$command: no window \"$title\""
  grep -q 'no window' <<<"$log" && fail "$command: a \"no window\" line"
  [ "$(identify -format '%m' "$shot" 2>/dev/null)" = PNG ] || fail "$command: no screenshot in $shot"
  [ "$rc" -eq 0 ] || fail "$command: exit code $rc"
done <<<"$CASES"

[ "$failures" -eq 0 ] || { echo "FAIL: $failures of $n cases"; exit 1; }
echo "PASS: main-job runs all $n cases"
