#!/usr/bin/env bash
# Harness around a full demo: starts it in a private Wine session and Xvfb next to
# FlatBridge.dll, looks at its windows and ends it.
# Usage: full_demo.sh <demo.exe> <FlatBridge.dll> <title> <assertion line> <mode>
#   windows   title, parent window with its button, clear colour and the five windows; no
#             "directx.png": no image in the quit window; closing the runner window ends it
#   image     "directx.png" present: the quit window shows it above its button; clicking
#             "Quit application" ends it
#   button    clicking the parent window's native button ends it
#   parent    closing the parent window, which owns the runner window, ends it
#   nofont    without C:\windows\Fonts\Arial.ttf the GUI library's assertion reports it
#   mismatch  the given DLL reports another layout: the demo stops with its assertion
#   initfail  the given DLL's runner fails its Init step: the demo ends at once with exit
#             code 0, only its parent window may have shown
#   nolibrary, noexport  the loader refuses the demo: no window (demo_harness.sh)
set -u
EXE=$1 DLL=$2 TITLE=$3 LINE=$4 MODE=$5
. "$(dirname "$0")/demo_harness.sh"
IMAGE=ff00ff        # the fixture's one colour
demo_session_begin

case $MODE in
  mismatch)
    demo_expect_layout_assertion "$NAME.pas" "$LINE" ;;
  initfail|nolibrary|noexport)
    demo_expect_early_end "$MODE" "Main parent window" ;;
  nofont)
    rm -f "$WINEPREFIX/drive_c/windows/Fonts/Arial.ttf"
    wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
    wine_wait 30
    [ "$WINE_RC" != 124 ] || fail "the program did not end"
    tr -d '\r\0' <"$OUT" | grep -F "Could not load font file!" | grep -qF "imgui_draw.cpp" ||
      fail "no assertion naming the font file error and its source"
    echo "PASS $MODE: exit code $WINE_RC"
    exit 0 ;;
  image)
    convert -size 64x32 "xc:#$IMAGE" directx.png ;;
esac

wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
WIN=$(x_wait_window "$TITLE" 20) || fail "no window \"$TITLE\""
PARENT=$(x_wait_window "Main parent window" 5) || fail "no window \"Main parent window\""
eval "$(xdotool getwindowgeometry --shell "$WIN")"
CX=$((X + FRAME_X)) CY=$((Y + FRAME_Y)) CW=$WIDTH CH=$HEIGHT
x_wait_pixel $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) $CLEAR 10 || fail "client area never shows the clear colour $CLEAR"
eval "$(xdotool getwindowgeometry --shell "$PARENT")"
PX=$((X + FRAME_X)) PY=$((Y + FRAME_Y))
sleep 1
x_screenshot "$SHOT"
at() { img_pixel "$SHOT" $((CX + $1)) $((CY + $2)); } # pixel of the client area

# The native button's face covers (10, 10) to (460, 40) of the parent's client area.
colour_near "$(img_pixel "$SHOT" $((PX + 440)) $((PY + 15)))" $BUTTON_FACE 12 || fail "no native button in the parent window"

demo_check_windows
# "Demo Window" and "Another Window" are ticked: check marks in "Hello, world!".
convert "$SHOT" -crop "80x80+$((CX + 275))+$((CY + 525 + 30))" +repage -depth 8 txt:- 2>/dev/null |
  grep -qi '#4296fa' || fail "no ticked check box in \"Hello, world!\""

# The quit window's column at x + 20 from below its title: the image, if any, then the button.
first() { local y; for y in $(seq $((325 + 30)) 2 $((325 + 148))); do colour_near "$(at 295 $y)" "$1" 3 && { echo $y; return 0; }; done; return 1; }
BY=$(first $BUTTON) || fail "no \"Quit application\" button in the quit window"
if [ "$MODE" = image ]; then
  IY=$(first $IMAGE) || fail "no image in the quit window"
  [ "$IY" -lt "$BY" ] || fail "the image is not above the button"
else
  first $IMAGE >/dev/null && fail "an image without directx.png"
  [ "$BY" -le $((325 + 64)) ] || fail "room for an image above the button"
fi

case $MODE in
  windows) x_close "$WIN" ;;
  image)   x_click $((CX + 295)) $((CY + BY + 6)) ;;
  button)  x_click $((PX + 420)) $((PY + 15)) ;;
  parent)  x_close "$PARENT" ;;
  *)       fail "unknown mode $MODE" ;;
esac
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
echo "PASS $MODE: quit button at y $BY"
