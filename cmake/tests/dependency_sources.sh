#!/usr/bin/env bash
# Where configuring takes Dear ImGui and ImPlot from, case by case, with github.com made
# unreachable (git rewrites its address to a host that cannot resolve).
# Usage: dependency_sources.sh <source dir> <imgui sources> <implot sources> missing|found
#   missing  no usable source: configure stops soon with a message naming what is missing
#   found    a source folder given, or the cache: configure succeeds without the network
set -u
SRC=$1 IMGUI=$2 IMPLOT=$3 GROUP=$4
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=url.https://flatbridge.invalid/.insteadOf GIT_CONFIG_VALUE_0=https://github.com/
status=0
fail() { echo "FAIL $CASE: $*"; status=1; }

# Fixtures: a cache holding only ImPlot (a stand-in header with the pinned version
# line), a cache holding a Dear ImGui of another version, a cache of the real sources,
# an empty folder.
mkdir -p "$WORK/plot-only/implot-v0.17" "$WORK/wrong/imgui-v1.92.3-docking" "$WORK/real" "$WORK/empty"
echo '#define IMPLOT_VERSION "0.17"' >"$WORK/plot-only/implot-v0.17/implot.h"
sed 's/#define IMGUI_VERSION       "1.92.3"/#define IMGUI_VERSION       "1.92.2"/' "$IMGUI/imgui.h" >"$WORK/wrong/imgui-v1.92.3-docking/imgui.h"
ln -s "$IMPLOT" "$WORK/wrong/implot-v0.17"
ln -s "$IMGUI" "$WORK/real/imgui-v1.92.3-docking"
ln -s "$IMPLOT" "$WORK/real/implot-v0.17"

configure() { # case args...
  CASE=$1; shift
  rm -rf "$WORK/build"
  local start=$SECONDS
  cmake -S "$SRC" -B "$WORK/build" -G Ninja "$@" >"$WORK/log" 2>&1
  RC=$? TOOK=$((SECONDS - start))
  LOG=$(tr -s ' \n' ' ' <"$WORK/log")   # CMake wraps messages; compare on one line
}
has() { grep -qF -- "$1" <<<"$LOG"; }
show() { [ $status -eq 0 ] || { echo "--- $CASE:"; cat "$WORK/log"; }; }

if [ "$GROUP" = missing ]; then
  configure no-network -DFLATBRIDGE_DEPS_DIR="$WORK/plot-only"
  [ $RC -ne 0 ] || fail "configure succeeded"
  [ $TOOK -le 60 ] || fail "took $TOOK s"
  has "Missing dependency sources" || fail "no message"
  has "Dear ImGui v1.92.3-docking ($WORK/plot-only/imgui-v1.92.3-docking)" || fail "Dear ImGui not named"
  has "the download failed: fatal: unable to access" || fail "no reason for the failed download"
  has "ImPlot v0.17" && fail "ImPlot named although present"
  has "tools/seed-deps" || fail "no way to provide them"
  has "FETCHCONTENT_SOURCE_DIR_IMGUI" || fail "the source-folder variables not named"
  show

  configure disconnected -DFLATBRIDGE_DEPS_DIR="$WORK/empty" -DFETCHCONTENT_FULLY_DISCONNECTED=ON
  [ $RC -ne 0 ] || fail "configure succeeded"
  has "Dear ImGui v1.92.3-docking ($WORK/empty/imgui-v1.92.3-docking)" || fail "Dear ImGui not named"
  has "ImPlot v0.17 ($WORK/empty/implot-v0.17)" || fail "ImPlot not named"
  has "FETCHCONTENT_FULLY_DISCONNECTED forbids the download" || fail "no reason"
  show

  configure empty-source-dir -DFLATBRIDGE_DEPS_DIR="$WORK/real" -DFETCHCONTENT_SOURCE_DIR_IMGUI="$WORK/empty"
  [ $RC -ne 0 ] || fail "configure succeeded"
  has "FETCHCONTENT_SOURCE_DIR_IMGUI=$WORK/empty has no imgui.h" || fail "the empty source folder not named"
  has "ImPlot v0.17" && fail "ImPlot named although present"
  show

  configure wrong-version -DFLATBRIDGE_DEPS_DIR="$WORK/wrong"
  [ $RC -ne 0 ] || fail "configure succeeded"
  has "$WORK/wrong/imgui-v1.92.3-docking/imgui.h is not the pinned version" || fail "the wrong version not reported"
  show
else
  configure cache -DFLATBRIDGE_DEPS_DIR="$WORK/real"
  [ $RC -eq 0 ] || fail "configure failed"
  has "Dear ImGui v1.92.3-docking: $WORK/real/imgui-v1.92.3-docking" || fail "Dear ImGui not taken from the cache"
  has "ImPlot v0.17: $WORK/real/implot-v0.17" || fail "ImPlot not taken from the cache"
  show

  # The source folders win over a cache whose Dear ImGui has another version.
  configure source-dirs -DFLATBRIDGE_DEPS_DIR="$WORK/wrong" \
    -DFETCHCONTENT_SOURCE_DIR_IMGUI="$IMGUI" -DFETCHCONTENT_SOURCE_DIR_IMPLOT="$IMPLOT"
  [ $RC -eq 0 ] || fail "configure failed"
  has "Dear ImGui v1.92.3-docking: $IMGUI" || fail "Dear ImGui not taken from its source folder"
  has "ImPlot v0.17: $IMPLOT" || fail "ImPlot not taken from its source folder"
  show
fi
[ $status -eq 0 ] && echo "PASS: $GROUP"
exit $status
