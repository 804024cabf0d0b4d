#!/usr/bin/env bash
# The same fixed GUI frame drawn by FlatBridge's Direct3D 12 runner and by the host-side
# runner must give the same client-area pixels.
# Usage: runner_picture.sh <HostLoopD3D12Tests.exe> <FlatBridge.dll> <mode>
#   same     at the first window size
#   resize   after the window was resized (800 x 520) following ten frames
set -u
EXE=$1 DLL=$2 MODE=$3
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}/wine-lib.sh"
FRAME_X=4 FRAME_Y=23  # client-area offset of a window frame drawn by Wine
CLEAR=993913          # (0.8, 0.3, 0.1) premultiplied by alpha 0.75
TITLE="HostLoopD3D12 Tests"
NAME=$(basename "$EXE" .exe)
OUT=$PWD/$MODE.log
: >"$OUT"

fail() { echo "FAIL: $*"; echo "--- program output:"; tr -d '\r\0' <"$OUT"; exit 1; }

trap wine_session_end EXIT
wine_session_begin || exit 1
RUN=$WINE_SESSION/run-dir
mkdir -p "$RUN" && cp "$EXE" "$DLL" "$RUN/" && cd "$RUN"
ARGS=()
[ "$MODE" = resize ] && ARGS=(--resize 800 520)

# Runs one runner until the frame is up, screenshots its client area, closes it.
shot() { # runner file
  local log=$RUN/$1.log i win
  wine_start "$RUN/$NAME.exe" --picture "$1" "${ARGS[@]}" >"$log" 2>&1
  for i in $(seq 1 1500); do grep -q ready "$log" && break; wine_alive || break; sleep 0.02; done
  grep -q ready "$log" || { cat "$log" >>"$OUT"; fail "$1: the frame never came up"; }
  win=$(x_wait_window "$TITLE" 5) || fail "$1: no window \"$TITLE\""
  eval "$(xdotool getwindowgeometry --shell "$win")"
  CW=$((WIDTH - 2 * FRAME_X)) CH=$((HEIGHT - FRAME_Y - FRAME_X))
  sleep 0.5
  import -window root -crop "${CW}x${CH}+$((X + FRAME_X))+$((Y + FRAME_Y))" +repage "$2"
  x_close "$win"
  wine_wait 15
  cat "$log" >>"$OUT"
  [ "$WINE_RC" = 0 ] || fail "$1: exit code $WINE_RC"
}

shot flatbridge "$OLDPWD/flatbridge-$MODE.png"
shot host "$OLDPWD/host-$MODE.png"
cd "$OLDPWD"
SIZE=$(identify -format '%wx%h' "host-$MODE.png")
[ "$SIZE" = "$(identify -format '%wx%h' "flatbridge-$MODE.png")" ] || fail "sizes differ"
if [ "$MODE" = resize ]; then [ "$SIZE" = 792x493 ] || fail "client size $SIZE after the resize"; fi
W=${SIZE%x*} H=${SIZE#*x}
PIX=$(img_pixel "host-$MODE.png" $((W - 3)) $((H - 3)))
[ "$PIX" = "$CLEAR" ] || fail "corner pixel $PIX, expected the clear colour $CLEAR"
# The GUI is drawn: the fixed window's body (20, 20, 300 x 170) and its colour swatch.
PIX=$(img_pixel "host-$MODE.png" 250 150)
[ "$PIX" = 0f0f0f ] || fail "no window body at (250, 150): $PIX"
convert "host-$MODE.png" -crop 300x170+20+20 +repage -depth 8 txt:- | grep -qi '#e63366' || fail "no colour swatch"
AE=$(compare -metric AE "flatbridge-$MODE.png" "host-$MODE.png" "diff-$MODE.png" 2>&1)
[ "$AE" = 0 ] || fail "$AE pixels differ (diff-$MODE.png)"
echo "PASS $MODE: $SIZE, all pixels equal"
