#!/usr/bin/env bash
# Harness around the program of README.md: starts it in a private Wine session and Xvfb
# next to FlatBridge.dll, checks its window with the GUI window, heading, slider,
# button and plot, then clicks "Quit", which must end it with exit code 0.
# Usage: readme_program.sh <HelloFlatBridge.exe> <FlatBridge.dll>
set -u
EXE=$1 DLL=$2 MODE=run
. "$(dirname "$0")/demo_harness.sh"
TITLE_BG=294a7a    # the GUI window's title bar while it has the focus
FRAME=1d2f49       # the slider's frame
GRAB=3d85e0        # the slider's grab
LINE=4c72b0        # the plot's first line colour
demo_session_begin

wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
WIN=$(x_wait_window "Hello, FlatBridge" 20) || fail "no window \"Hello, FlatBridge\""
eval "$(xdotool getwindowgeometry --shell "$WIN")"
CX=$((X + FRAME_X + 60)) CY=$((Y + FRAME_Y + 60))   # the GUI window's default place
x_wait_pixel $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) $CLEAR 10 || fail "client area never shows the clear colour $CLEAR"
sleep 1
wine_alive || fail "the program ended by itself"
x_screenshot "$SHOT"
at() { img_pixel "$SHOT" $((CX + $1)) $((CY + $2)); }

# The GUI window at its default place: its title bar, then in the column x = 10 the
# heading, the slider and the button, then the plot with its line.
colour_near "$(at 100 5)" $TITLE_BG 3 || fail "no title bar of \"Hello\" at the top left: $(at 100 5)"
column=$(convert "$SHOT" -crop "1x300+$((CX + 10))+$CY" +repage -depth 8 txt:- 2>/dev/null)
first() { grep -i "#$1" <<<"$column" | head -1 | cut -d: -f1 | cut -d, -f2; }
SY=$(first $FRAME) ; [ -n "$SY" ] || fail "no slider in the column x = 10"
BY=$(first $BUTTON) ; [ -n "$BY" ] || fail "no button in the column x = 10"
[ "$SY" -lt "$BY" ] || fail "the slider (y $SY) is not above the button (y $BY)"
# Between the title bar and the slider the heading: 26 pixels high (13 at the font's
# own size) puts the slider's top below y = 50.
[ "$SY" -ge 50 ] || fail "the slider's top at y $SY: no heading of 26 pixels above it"
convert "$SHOT" -crop "400x20+$CX+$((CY + SY))" +repage -depth 8 txt:- 2>/dev/null | grep -qi "#$GRAB" || fail "no slider grab"
convert "$SHOT" -crop "500x260+$CX+$((CY + BY))" +repage -depth 8 txt:- 2>/dev/null | grep -qi "#$LINE" || fail "no plotted line below the button"

x_click $((CX + 20)) $((CY + BY + 5))
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
echo "PASS: slider at y $SY, button at y $BY"
