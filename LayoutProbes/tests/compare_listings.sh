#!/usr/bin/env bash
# Runs both layout probes in one folder and compares their listings line by line.
# Usage: compare_listings.sh <LayoutProbeNative.exe> <LayoutProbeBinding.exe> <LayoutProbeNative.cpp>
# (the binding probe's source LayoutProbeBinding.vpr lies beside the native one).
set -u
TOOLS=${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}
NATIVE_EXE=$1 BINDING_EXE=$2 NATIVE_SOURCE=$3
BINDING_SOURCE=$(dirname "$NATIVE_SOURCE")/LayoutProbeBinding.vpr
. "$TOOLS/wine-lib.sh"
wine_session_begin || exit 1
WORK=$(mktemp -d)
trap 'wine_session_end; rm -rf "$WORK"' EXIT
cd "$WORK"
status=0
fail() { echo "FAIL $*"; status=1; }

records=$(grep -c '^    fprintf(Stream, CFORMATSETTING, ' "$NATIVE_SOURCE")
binding_records=$(grep -c '^  WriteLn(Stream, Format(CFORMATSETTING, ' "$BINDING_SOURCE")
[ "$records" = "$binding_records" ] || fail "probe sources: $records native and $binding_records binding records"

# Runs a probe over a stale listing twice; both runs must leave the same listing.
run_probe() { # exe listing
  local rc
  printf 'stale line\r\n%.0s' $(seq 1 $((records + 5))) >"$2"
  wine_run 60 "$1" </dev/null; rc=$?
  [ "$rc" = 0 ] || fail "$(basename "$1"): exit code $rc"
  [ -f "$2" ] || { fail "$2 not written"; return; }
  cp "$2" "$2.first"
  wine_run 60 "$1" </dev/null; rc=$?
  [ "$rc" = 0 ] || fail "$(basename "$1") second run: exit code $rc"
  cmp -s "$2" "$2.first" || fail "$2 differs after a second run"
}
run_probe "$NATIVE_EXE" LayoutNative.txt
run_probe "$BINDING_EXE" LayoutBinding.txt
[ $status -eq 0 ] || exit $status

for listing in LayoutNative.txt LayoutBinding.txt; do
  lines=$(wc -l <"$listing")
  [ "$lines" = "$records" ] || fail "$listing: $lines lines for $records records"
  # Name field of 40, three blanks, at least five digits; CR LF after every line.
  bad=$(grep -cv $'^.\\{40\\}   [0-9]\\{5,\\}\r$' "$listing")
  [ "$bad" = 0 ] || fail "$listing: $bad lines not laid out as name, blanks and size"
done
[ $status -eq 0 ] || exit $status

# The names differ only where the native template takes a number.
declare -A native_generic=(
  ["ImBitArray<int>"]="ImBitArray<ImGuiKey_NamedKey_END - ImGui"
  ["ImSpanAllocator<int>"]="ImSpanAllocator<6>"
  ["ImStableVector<ImFontBaked>"]="ImStableVector<ImFontBaked,32>")
declare -A size
line=0
while IFS= read -r n && IFS= read -r b <&3; do
  line=$((line + 1))
  n=${n%$'\r'} b=${b%$'\r'}
  nname=${n:0:40} bname=${b:0:40}
  nname=${nname%"${nname##*[! ]}"} bname=${bname%"${bname##*[! ]}"}
  [ "${n:43}" = "${b:43}" ] || fail "line $line: $nname is ${n:43} natively, $bname ${b:43} in the binding"
  expected=${native_generic[$bname]:-$bname}
  [ "$nname" = "$expected" ] || fail "line $line: native name $nname, binding name $bname"
  size[$bname]=${b:43}
done <LayoutNative.txt 3<LayoutBinding.txt

expect_size() { # record size
  [ "${size[$1]:-missing}" = "$2" ] || fail "$1: size ${size[$1]:-missing}, expected $2"
}
for pair in ImGuiContext:11376 ImGuiIO:03064 ImGuiStyle:01284 ImGuiWindow:01224 ImFontAtlas:00736 \
    ImGuiPlatformIO:00328 ImDrawList:00224 ImGuiViewport:00104 ImGuiViewportP:00344 ImTextureData:00088 ImDrawCmd:00072 \
    ImDrawData:00072 ImDrawVert:00020 ImVec2:00008 ImVec4:00016 "ImVector<int>:00016" "ImBitArray<int>:00020" \
    "ImSpanAllocator<int>:00064" "ImStableVector<ImFontBaked>:00024" \
    ImPlotContext:01584 ImPlotPlot:02560 ImPlotAxis:00376; do
  expect_size "${pair%:*}" "${pair##*:}"
done
[ $status -eq 0 ] && echo "PASS $records records compared"
exit $status
