#!/usr/bin/env bash
# Harness around RunnerHost: starts it in a private Wine session and Xvfb, looks at its
# window and ends it. Usage: runner_window.sh <RunnerHost.exe> <mode> [host options...]
#   quit   the quit window is drawn over the clear colour; clicking "Quit application" ends the run
#   close  closing the window (WM_DELETE_WINDOW) ends the run
#   altkey Alt pressed and released alone opens no window menu; the next click quits
#   clear  the client area shows the premultiplied clear colour given by --clear
#   dpi    at 120 DPI the 1280 x 800 window is 1600 x 1000; FlatBridge.dll asks for DPI
#          awareness once, with --no-dpi-awareness never
#   viewport  (with --keep-viewports) the quit window dragged out of the main window gets a
#          native window of its own that draws it; dragged back, that window goes away
# Every mode expects exit code 0 with Step 4 reached, and no error of vkd3d (Direct3D 12) in
# the Wine log.
set -u
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}/wine-lib.sh"
EXE=$1 MODE=$2; shift 2
OUT=$PWD/runner-window-$MODE.log
SHOT=$PWD/runner-window-$MODE.png

output() { tr -d '\r\0' <"$OUT"; } # the program writes CR LF
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$OUT"; exit 1; }
trap wine_session_end EXIT

DPI=
[ "$MODE" = dpi ] && DPI=120
wine_session_begin $DPI || exit 1
cd "$WINE_SESSION" && rm -f imgui.ini

TITLE="Dear ImGui DirectX Example"
case " $* " in *" gl3 "*) TITLE="Dear ImGui OpenGl Example";; esac

export WINEDEBUG=$WINE_DEBUG_VKD3D
wine_start "$EXE" --print-size --print-layout "$@" >"$OUT" 2>&1
WIN=$(x_wait_window "$TITLE" 20) || fail "no window \"$TITLE\""

# Wait for the host's layout line: the GUI has drawn two frames by then.
for i in $(seq 1 500); do grep -aq '^layout' "$OUT" && break; wine_alive || break; sleep 0.02; done
LAYOUT=$(output | grep '^layout' | head -1)
[ -n "$LAYOUT" ] || fail "no frame was built"
read -r _ _ CX CY _ WX WY _ BX0 BY0 BX1 BY1 <<<"$LAYOUT"
read -r _ W _ H _ CW _ CH <<<"$(output | grep '^window' | head -1)"
sleep 0.3
x_screenshot "$SHOT"

# Takes screenshots until the pixel at (x, y) is near rrggbb, for up to 10 seconds: a frame
# reaches the screen a moment after it was built, later on a busy machine. $SHOT holds
# the last one.
shot_until() { # x y rrggbb
  local until=$((SECONDS + 10))
  while :; do
    x_screenshot "$SHOT"
    colour_near "$(img_pixel "$SHOT" "$1" "$2")" "$3" 2 && return 0
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}

finish() { # expected way to end: waits for the exit and checks code and Step
  wine_wait 15
  [ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
  output | grep -q 'Step 4$' || fail "Step 4 not reached"
  errors=$(wine_vkd3d_errors "$OUT") && fail "vkd3d reported errors: $errors"
}

case $MODE in
  quit)
    # Clear colour (0.45, 0.55, 0.60) near the client area's far corner.
    px=$(img_pixel "$SHOT" $((CX + CW - 20)) $((CY + CH - 20)))
    colour_near "$px" 738c99 2 || fail "client area shows $px, not the clear colour 738c99"
    # The quit window: opaque dark background below its button (WindowBg alpha forced to 1).
    shot_until $((BX0 + 2)) $((BY1 + 3)) 0f0f0f
    px=$(img_pixel "$SHOT" $((BX0 + 2)) $((BY1 + 3)))
    colour_near "$px" 0f0f0f 2 || fail "quit window background shows $px, not 0f0f0f"
    # The button itself: neither background nor clear colour.
    px=$(img_pixel "$SHOT" $((BX0 + 2)) $((BY0 + 2)))
    { colour_near "$px" 0f0f0f 8 || colour_near "$px" 738c99 8; } && fail "button area shows $px"
    x_click $(((BX0 + BX1) / 2)) $(((BY0 + BY1) / 2))
    finish
    output | grep -q 'quit button pressed' || fail "the button press was not seen"
    ;;
  altkey)
    # Alt pressed and released alone opens no window menu: the next click reaches the GUI.
    x_click $((CX + CW - 20)) $((CY + CH - 20))
    xdotool key alt
    sleep 0.5
    x_click $(((BX0 + BX1) / 2)) $(((BY0 + BY1) / 2))
    finish
    output | grep -q 'quit button pressed' || fail "the click after Alt did not reach the button"
    ;;
  close)
    x_close "$WIN"
    finish
    ;;
  clear)
    px=$(img_pixel "$SHOT" $((CX + CW - 20)) $((CY + CH - 20)))
    colour_near "$px" 800000 1 || fail "client area shows $px, not the premultiplied 800000"
    x_close "$WIN"
    finish
    ;;
  dpi)
    [ "$W" = 1600 ] && [ "$H" = 1000 ] || fail "window is $W x $H, not 1600 x 1000"
    CALLS=$(output | sed -n 's/^dpi awareness calls //p' | head -1)
    EXPECTED=1
    case " $* " in *" --no-dpi-awareness "*) EXPECTED=0 ;; esac
    [ "$CALLS" = $EXPECTED ] || fail "${CALLS:-no} DPI awareness calls, expected $EXPECTED"
    x_close "$WIN"
    finish
    ;;
  viewport)
    drag() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2; local i
      for i in 1 2 3 4 5 6 7 8; do xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)) sleep 0.1; done
      xdotool sleep 0.2 mouseup 1; }
    drag $((WX + 40)) $((WY + 8)) 1560 1050
    OWN=$(x_wait_window "Quit Window" 10) || fail "no native window for the dragged-out quit window"
    eval "$(xdotool getwindowgeometry --shell "$OWN")"
    shot_until $((X + 6)) $((Y + HEIGHT - 6)) 0f0f0f
    # Its own surface draws it: opaque window background inside the native window.
    px=$(img_pixel "$SHOT" $((X + 6)) $((Y + HEIGHT - 6)))
    colour_near "$px" 0f0f0f 2 || fail "the platform window shows $px, not the quit window's 0f0f0f"
    drag $((X + 40)) $((Y + 8)) 400 400
    for i in $(seq 1 250); do xdotool search --onlyvisible --name '^Quit Window$' >/dev/null 2>&1 || break; sleep 0.02; done
    xdotool search --onlyvisible --name '^Quit Window$' >/dev/null 2>&1 && fail "the platform window stayed after dragging back"
    x_close "$WIN"
    finish
    ;;
  *) fail "unknown mode $MODE";;
esac
echo "PASS $MODE: $LAYOUT"
