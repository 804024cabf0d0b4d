#!/usr/bin/env bash
# Harness around a native test program: starts it in a private Wine session and Xvfb,
# looks at its runner window and the parent window, and ends it.
# Usage: native_program.sh <program.exe> <title> <mode>
#   close   closing the runner window (WM_DELETE_WINDOW) ends the program
#   button  clicking the parent window's native button ends the program
#   parent  closing the parent window, which owns the runner window, ends the program
# Each mode first checks the title, the clear colour, the GUI windows drawn over it where the
# program places them, the slider's text and the parent window with its button; each ends
# with exit code 0 and no error of vkd3d (Direct3D 12) in the Wine log.
set -u
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../../tools}/wine-lib.sh"
EXE=$1 TITLE=$2 MODE=$3
NAME=$(basename "$EXE" .exe)
OUT=$PWD/$NAME-$MODE.log
SHOT=$PWD/$NAME-$MODE.png
CLEAR=738c99       # (0.45, 0.55, 0.60)
BUTTON_FACE=f5f5f5 # the native button's face
FRAME_X=4 FRAME_Y=23 # client-area offset of a window frame drawn by Wine
WINDOW_BG=0f0f0f   # GUI window background over the plotting demo window

fail() { echo "FAIL: $*"; echo "--- program output:"; tr -d '\r\0' <"$OUT"; exit 1; }
trap wine_session_end EXIT
wine_session_begin || exit 1
RUN=$WINE_SESSION/run-dir
mkdir -p "$RUN" && cp "$EXE" "$RUN/" && cd "$RUN"

export WINEDEBUG=$WINE_DEBUG_VKD3D
wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
WIN=$(x_wait_window "$TITLE" 20) || fail "no window \"$TITLE\""
PARENT=$(x_wait_window "Main parent window" 5) || fail "no window \"Main parent window\""
eval "$(xdotool getwindowgeometry --shell "$WIN")"
x_wait_pixel $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) $CLEAR 10 || fail "client area never shows the clear colour $CLEAR"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" -le 800 ] || fail "runner window is $WIDTH x $HEIGHT"
CX=$((X + FRAME_X)) CY=$((Y + FRAME_Y)) # the runner's client area
eval "$(xdotool getwindowgeometry --shell "$PARENT")"
PX=$((X + FRAME_X)) PY=$((Y + FRAME_Y))   # the parent's client area
sleep 0.5
x_screenshot "$SHOT"
# The button's face covers (10, 10) to (460, 40) of the parent's client area; left of it
# the client area is not the face.
px=$(img_pixel "$SHOT" $((PX + 440)) $((PY + 15)))
colour_near "$px" $BUTTON_FACE 12 || fail "no native button in the parent window (shows $px)"
px=$(img_pixel "$SHOT" $((PX + 5)) $((PY + 15)))
colour_near "$px" $BUTTON_FACE 12 && fail "the parent window's client area is all button face"
# The three GUI windows where the program puts them on first use: a title bar from the
# window's top (the quit window, made last, has the focus) and a dark body below.
while read -r name x y title; do
  px=$(img_pixel "$SHOT" $((CX + x + 300)) $((CY + y + 8)))
  colour_near "$px" "$title" 3 || fail "\"$name\": no title bar at ($x, $y), shows $px"
  px=$(img_pixel "$SHOT" $((CX + x + 300)) $((CY + y - 3)))
  colour_near "$px" "$title" 3 && fail "\"$name\": title bar above ($x, $y)"
  px=$(img_pixel "$SHOT" $((CX + x + 340)) $((CY + y + 40)))
  colour_near "$px" $WINDOW_BG 3 || fail "\"$name\": its body shows $px"
done <<'WINDOWS'
Hello,_world! 275 475 0a0a0a
Another_Window 275 225 0a0a0a
Quit_Window 275 350 294a7a
WINDOWS
# The slider, third row of "Hello, world!", shows its value with "%.3f": five glyphs
# (runs of columns with bright pixels) in its frame.
runs=$(convert "$SHOT" -crop "225x26+$((CX + 283))+$((CY + 475 + 118))" +repage -depth 8 txt:- 2>/dev/null |
  awk -F'[,:]' 'NR > 1 && tolower($0) ~ /#[a-f].[a-f].[a-f]./ { ink[$1] = 1 }
    END { for (x = 0; x < 225; x++) { if (ink[x] && !prev) n++; prev = ink[x] } print n + 0 }')
[ "$runs" = 5 ] || fail "the slider shows $runs glyphs, not the five of 0.000"

case $MODE in
  close)  x_close "$WIN" ;;
  button) x_click $((PX + 420)) $((PY + 15)) ;;
  parent) x_close "$PARENT" ;;
  *)      fail "unknown mode $MODE" ;;
esac
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
errors=$(wine_vkd3d_errors "$OUT") && fail "vkd3d reported errors: $errors"
echo "PASS $MODE"
