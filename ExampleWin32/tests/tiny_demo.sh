#!/usr/bin/env bash
# Harness around a minimal demo: starts it in a private Wine session and Xvfb next to
# FlatBridge.dll, looks at its window and ends it.
# Usage: tiny_demo.sh <demo.exe> <FlatBridge.dll> <title> <mode>
#   quit      title, clear colour and the quit window on screen; clicking "Quit application" ends it
#   close     closing the window (WM_DELETE_WINDOW) ends it
#   mismatch  the given DLL reports another layout: the demo stops with its assertion
#   initfail, nolibrary, noexport  the demo ends at once without a window (demo_harness.sh)
set -u
EXE=$1 DLL=$2 TITLE=$3 MODE=$4
. "$(dirname "$0")/demo_harness.sh"
WINDOW_BG=0f0f0f   # the quit window's background, opaque
TITLE_BG=294a7a    # its title bar while it has the focus
demo_session_begin

case $MODE in
  mismatch) demo_expect_layout_assertion "$NAME.pas" 73 ;;
  initfail|nolibrary|noexport) demo_expect_early_end "$MODE" ;;
esac

wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
WIN=$(x_wait_window "$TITLE" 20) || fail "no window \"$TITLE\""
eval "$(xdotool getwindowgeometry --shell "$WIN")"   # client area: X, Y, WIDTH, HEIGHT
x_wait_pixel $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) $CLEAR 10 || fail "client area never shows the clear colour $CLEAR"
sleep 0.5
x_screenshot "$SHOT"

# The button is the first pixel of its colour below the frame's title bar.
at=$(convert "$SHOT" -crop "${WIDTH}x$((HEIGHT - 30))+$X+$((Y + 30))" +repage -depth 8 txt:- 2>/dev/null |
     grep -m1 -i "#$BUTTON" | cut -d: -f1)
[ -n "$at" ] || fail "no \"Quit application\" button on screen"
BX=$((X + ${at%,*})) BY=$((Y + 30 + ${at#*,}))
# Above it the text line, above that the window's title bar, all on the window background.
colour_near "$(img_pixel "$SHOT" $((BX - 3)) $BY)" $WINDOW_BG 2 || fail "no quit window around the button"
above=$(convert "$SHOT" -crop "80x40+$BX+$((BY - 42))" +repage -depth 8 txt:- 2>/dev/null)
title=0; grep -qi "#$TITLE_BG" <<<"$above" && title=1
bright=0; grep -qiE '#(E|F)[0-9A-F](E|F)[0-9A-F](E|F)[0-9A-F]' <<<"$above" && bright=1
[ $bright = 1 ] || fail "no text line above the button"
[ $title = 1 ] || fail "no title bar above the button"

case $MODE in
  quit)  x_click $((BX + 10)) $((BY + 5)) ;;
  close) x_close "$WIN" ;;
  *)     fail "unknown mode $MODE" ;;
esac
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
wine_alive && fail "still running"
echo "PASS $MODE: button at $BX,$BY"
