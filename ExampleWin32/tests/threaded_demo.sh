#!/usr/bin/env bash
# Harness around the threaded demo: starts it in a private Wine session and Xvfb next
# to FlatBridge.dll, looks at its form and the runner's window and ends it.
# Usage: threaded_demo.sh <ThreadedDemoD3D.exe> <FlatBridge.dll> <ThreadedDemoProbe.exe> <mode>
#   windows   the form with its button, the runner window owned by the form with the clear
#             colour and the four demo windows, the quit window without image, the button
#             caption counting the seconds; closing the runner window ends it
#   button    clicking the form's button ends it: the runner window goes, then the form
#   quit      clicking "Quit application" ends it
#   form      closing the form asks the worker to quit: the runner window goes, then the form
#   mismatch  the given DLL reports another layout: the worker stops with its assertion
#   initfail  the given DLL's runner fails its Init step, given the form as owner: the form
#             closes at once and the process ends with exit code 0 after the worker has ended
set -u
EXE=$1 DLL=$2 PROBE=$3 MODE=$4
. "$(dirname "$0")/demo_harness.sh"
TITLE="Dear ImGui DirectX Example"
probe() { "$WINE64" "$RUN/ThreadedDemoProbe.exe" 2>/dev/null | tr -d '\r'; }
demo_session_begin
cp "$PROBE" "$RUN/ThreadedDemoProbe.exe"

[ "$MODE" = mismatch ] && demo_expect_layout_assertion ThreadedDemoD3DMain.pas 180

if [ "$MODE" = initfail ]; then
  wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
  wine_wait 20
  [ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
  tr -d '\r\0' <"$OUT" | grep -qF "stand-in FlatBridge.dll: Init, owner class TForm1, other thread 1" ||
    fail "the runner's Init step was not given the form's window from the worker thread"
  tr -d '\r\0' <"$OUT" | grep -q "called after" && fail "the GUI was used after the failed Init step"
  tr -d '\r\0' <"$OUT" | grep -qF "stand-in FlatBridge.dll: the Init thread ended before the process" ||
    fail "the process ended without waiting for the worker thread to end"
  echo "PASS $MODE: exit code $WINE_RC"
  exit 0
fi

START=$(date +%s.%N)
wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
FORM=$(x_wait_window "Main parent window" 20) || fail "no window \"Main parent window\""
WIN=$(x_wait_window "$TITLE" 20) || fail "no window \"$TITLE\""
eval "$(xdotool getwindowgeometry --shell "$WIN")"
CX=$((X + FRAME_X)) CY=$((Y + FRAME_Y))
x_wait_pixel $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) $CLEAR 10 || fail "client area never shows the clear colour $CLEAR"
eval "$(xdotool getwindowgeometry --shell "$FORM")"
FX=$((X + FRAME_X)) FY=$((Y + FRAME_Y))

P=$(probe)
echo "$P" | grep -qx "form 1" || fail "probe finds no form of class TForm1: $P"
echo "$P" | grep -qx "client 484 61" || fail "the form's client area is not 484 x 61: $P"
echo "$P" | grep -qx "runner 1 owner 1" || fail "the runner window is not owned by the form: $P"
sleep 1
x_screenshot "$SHOT"
at() { img_pixel "$SHOT" $((CX + $1)) $((CY + $2)); }

colour_near "$(img_pixel "$SHOT" $((FX + 440)) $((FY + 15)))" $BUTTON_FACE 12 || fail "no button in the form"

if [ "$MODE" = windows ]; then
  demo_check_windows

  # The button caption counts the seconds in its last four characters: at least one a
  # second between the two readings, and never more than the seconds that have passed
  # (which a loaded machine stretches).
  T1=$(date +%s.%N); C1=$(probe | sed -n 's/^button //p'); T1E=$(date +%s.%N)
  sleep 2.2
  T2=$(date +%s.%N); C2=$(probe | sed -n 's/^button //p'); T2E=$(date +%s.%N)
  case $C1 in "This is a WIN32 BUTTON - Press it to Quit "[0-9][0-9][0-9]) ;; *) fail "button caption \"$C1\"" ;; esac
  case $C2 in "This is a WIN32 BUTTON - Press it to Quit "[0-9][0-9][0-9]) ;; *) fail "button caption \"$C2\"" ;; esac
  N1=$((10#${C1: -3})) N2=$((10#${C2: -3}))
  seconds() { awk -v a="$1" -v b="$2" -v up="$3" 'BEGIN { d = b - a; n = int(d); if (up && n < d) n++; print n }'; }
  SINCE=$(seconds "$START" "$T1E" 1) LEAST=$(seconds "$T1E" "$T2" 0) MOST=$(seconds "$T1" "$T2E" 1)
  [ $N1 -ge 1 ] && [ $N1 -le "$SINCE" ] || fail "caption \"$C1\" $SINCE seconds after the start"
  [ $((N2 - N1)) -ge "$LEAST" ] && [ $((N2 - N1)) -le "$MOST" ] ||
    fail "caption went from \"$C1\" to \"$C2\" in $LEAST to $MOST seconds"
fi

# The quit window holds its text and the button only.
first() { local y; for y in $(seq $((325 + 30)) 2 $((325 + 148))); do colour_near "$(at 295 $y)" "$1" 3 && { echo $y; return 0; }; done; return 1; }
BY=$(first $BUTTON) || fail "no \"Quit application\" button in the quit window"
[ "$BY" -le $((325 + 64)) ] || fail "room for an image above the button"

case $MODE in
  windows) x_close "$WIN" ;;
  button)  x_click $((FX + 420)) $((FY + 15)) ;;
  quit)    x_click $((CX + 295)) $((CY + BY + 6)) ;;
  form)    x_close "$FORM" ;;
  *)       fail "unknown mode $MODE" ;;
esac
# The runner window goes first; the form follows it.
for i in $(seq 1 250); do
  P=$(probe)
  echo "$P" | grep -q "^runner 0" && break
  echo "$P" | grep -qx "form 0" && fail "the form closed before the runner window: $P"
  sleep 0.02
done
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
echo "PASS $MODE: quit button at y $BY"
