#!/usr/bin/env bash
# Configuring without the dependency sources stops with a message naming each one.
# Usage: missing_dependency_cache.sh <source dir>
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/deps/implot-v0.17"
: > "$WORK/deps/implot-v0.17/implot.h"   # ImPlot present, Dear ImGui missing
cmake -S "$1" -B "$WORK/build" -G Ninja -DFLATBRIDGE_DEPS_DIR="$WORK/deps" -DFLATBRIDGE_DOWNLOAD_DEPS=OFF >"$WORK/log" 2>&1
rc=$?
status=0
[ $rc -ne 0 ] || { echo "FAIL: configure succeeded"; status=1; }
grep -q "Missing dependency sources" "$WORK/log" || { echo "FAIL: no message"; status=1; }
grep -q "Dear ImGui v1.92.3-docking ($WORK/deps/imgui-v1.92.3-docking)" "$WORK/log" || { echo "FAIL: Dear ImGui not named"; status=1; }
grep -q "ImPlot v0.17" "$WORK/log" && { echo "FAIL: ImPlot named although present"; status=1; }
grep -q "tools/seed-deps" "$WORK/log" || { echo "FAIL: no way to provide them"; status=1; }
[ $status -eq 0 ] && echo "PASS: configure stops and names Dear ImGui" || cat "$WORK/log"
exit $status
