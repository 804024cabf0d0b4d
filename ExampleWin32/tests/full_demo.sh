#!/usr/bin/env bash
# Harness around a full demo: starts it in a private Wine session and Xvfb next to
# FlatBridge.dll, looks at its windows and ends it.
# Usage: full_demo.sh <demo.exe> <FlatBridge.dll> <title> <assertion line> <mode> [d3d12.dll]
#   windows   title, parent window with its button, clear colour and the five windows; no
#             "directx.png": no image in the quit window; closing the runner window ends it
#   image     "directx.png", 4 x 4 RGBA in four 2 x 2 blocks whose red, green, blue and alpha
#             differ: the quit window shows each block's colour times its alpha (the image's
#             background is black) above its button; clicking "Quit application" ends it
#   palette   the same with a palette PNG whose second block is transparent
#   grey      the same with a grey PNG
#   busycpu   the same as windows, with every thread of the demo on one CPU that busy loops
#             keep occupied when the runner window is closed: it still ends with exit code 0
#   interact  "Close Me" hides "Another Window" and unticks its box; unticking "Demo Window"
#             hides the GUI library's demo window; each click of "Button" adds one to the
#             counter; typing 255 into the red field of "clear color" clears with ff8c99;
#             closing the runner window ends it
#   noimage   the RGBA "directx.png" present for a demo that loads no image: none in the quit
#             window; clicking "Quit application" ends it
#   button    clicking the parent window's native button ends it
#   parent    closing the parent window, which owns the runner window, ends it
#   nofont    without C:\windows\Fonts\Arial.ttf the GUI library's assertion reports it
#   mismatch  the given DLL reports another layout: the demo stops with its assertion
#   initfail  the given DLL's runner fails its Init step: the demo ends at once with exit
#             code 0, only its parent window may have shown
#   nolibrary, noexport  the loader refuses the demo: no window (demo_harness.sh)
#   nodevice  the given d3d12.dll cannot make a device: the host-side Direct3D 12 runner
#             stops the demo with its assertion
set -u
EXE=$1 DLL=$2 TITLE=$3 LINE=$4 MODE=$5 D3D12_DLL=${6:-}
. "$(dirname "$0")/demo_harness.sh"
IMAGE=ff8020        # the first block of the colour fixtures
demo_session_begin

# A 4 x 4 PNG of four 2 x 2 blocks (top left, top right, bottom left, bottom right), each
# given as RRGGBBAA (grey: one GG byte); prints the colours on screen, rrggbb.
write_png() { # kind block...
  local kind=$1 row y b; shift
  for y in 0 0 1 1; do
    for b in $(( 2 * y + 1 )) $(( 2 * y + 1 )) $(( 2 * y + 2 )) $(( 2 * y + 2 )); do
      printf "$(echo "${!b}" | sed 's/../\\x&/g')"
    done
  done >directx.raw
  case $kind in
    rgba)    convert -size 4x4 -depth 8 rgba:directx.raw -define png:color-type=6 directx.png ;;
    palette) convert -size 4x4 -depth 8 rgba:directx.raw PNG8:directx.png ;;
    grey)    convert -size 4x4 -depth 8 gray:directx.raw -define png:color-type=0 directx.png ;;
  esac
  for b in "$@"; do
    case $kind in
      grey) printf '%s%s%s ' "$b" "$b" "$b" ;;
      *) printf '%02x%02x%02x ' $((16#${b:0:2} * 16#${b:6:2} / 255)) $((16#${b:2:2} * 16#${b:6:2} / 255)) $((16#${b:4:2} * 16#${b:6:2} / 255)) ;;
    esac
  done
}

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
  nodevice)
    cp "$D3D12_DLL" "$RUN/d3d12.dll"
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;d3d12=n"
    wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
    wine_wait 30
    [ "$WINE_RC" != 0 ] && [ "$WINE_RC" != 124 ] || fail "exit code $WINE_RC, expected a failure"
    tr -d '\r\0' <"$OUT" | grep -qF "EAssertionFailed: D3D12CreateDevice failed (uHostLoopD3D12.pas, line 479)" ||
      fail "no assertion report of the device creation"
    echo "PASS $MODE: exit code $WINE_RC"
    exit 0 ;;
  image)   BLOCKS=$(write_png rgba ff8020ff 40e0a080 3060f0ff f0c010c0) ;;
  noimage) write_png rgba ff8020ff 40e0a080 3060f0ff f0c010c0 >/dev/null ;;
  palette) BLOCKS=$(write_png palette ff8020ff 40e0a000 3060f0ff f0c010ff) ;;
  grey)    BLOCKS=$(write_png grey c0 60 a0 30) ;;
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
if [ -n "${BLOCKS:-}" ]; then
  # The image's left edge is the window's padding, x 283; its top is the first row of the
  # first block's colour below the text, its bottom the first row of window background.
  set -- $BLOCKS
  IY= IB=
  for y in $(seq $((325 + 56)) $((BY - 1))); do
    px=$(at 289 $y)
    [ -z "$IY" ] && colour_near "$px" "$1" 3 && IY=$y
    [ -n "$IY" ] && colour_near "$px" 0f0f0f 3 && { IB=$y; break; }
  done
  [ -n "$IY" ] && [ -n "$IB" ] || fail "no image of the first block's colour $1 above the button"
  S=$((IB - IY))
  [ $S -ge 16 ] || fail "the image is $S pixels high"
  i=0
  for centre in "1 1" "3 1" "1 3" "3 3"; do
    set -- $centre
    px=$(at $((283 + $1 * S / 4)) $((IY + $2 * S / 4)))
    i=$((i + 1))
    expected=$(echo $BLOCKS | cut -d' ' -f$i)
    colour_near "$px" "$expected" 3 || fail "block $i of the image shows $px, expected $expected"
  done
else
  first $IMAGE >/dev/null && fail "an image without directx.png"
  [ "$BY" -le $((325 + 64)) ] || fail "room for an image above the button"
fi

if [ "$MODE" = interact ]; then
  shot() { xdotool mousemove $((CX + 1250)) $((CY + 750)); sleep 0.5; x_screenshot "$SHOT"; } # pointer off the widgets
  # The widget rows of "Hello, world!" below its title bar and text line, 30 pixels apart:
  # "Demo Window", "Another Window", "float", "clear color", "Button" and the counter.
  ROW=$((525 + 58))
  ticked() { convert "$SHOT" -crop "26x26+$((CX + 283))+$((CY + $1))" +repage -depth 8 txt:- 2>/dev/null | grep -qi '#4296fa'; }
  ticked $ROW && ticked $((ROW + 30)) || fail "no ticked boxes at the rows of \"Demo Window\" and \"Another Window\""

  x_click $((CX + 303)) $((CY + 200 + 71))   # "Close Me", below the text of "Another Window"
  shot
  colour_near "$(at 300 $((200 + 64)))" $BUTTON 3 && fail "\"Close Me\" did not close \"Another Window\""
  ticked $((ROW + 30)) && fail "\"Another Window\" is closed but still ticked"

  x_click $((CX + 296)) $((CY + ROW + 13))   # untick "Demo Window"
  shot
  ticked $ROW && fail "\"Demo Window\" still ticked"
  colour_near "$(at 750 24)" $CLEAR 2 || fail "the GUI library's demo window is still there: $(at 750 24)"

  # The counter right of "Button": a new digit after one click, the same width after nine
  # (still one digit), one digit more after ten.
  counter() { convert "$SHOT" -crop "285x20+$((CX + 348))+$((CY + ROW + 123))" +repage -depth 8 "$1"; }
  right() { convert "$1" txt:- 2>/dev/null | awk -F'[,:]' 'tolower($0) ~ /#[c-f].[c-f].[c-f]./ { if ($1 > m) m = $1 } END { print m + 0 }'; }
  press() { local i; for i in $(seq 1 "$1"); do x_click $((CX + 313)) $((CY + ROW + 133)); sleep 0.3; done; shot; }
  counter counter0.png
  press 1; counter counter1.png
  cmp -s counter0.png counter1.png && fail "the counter did not change after one click of \"Button\""
  [ "$(right counter1.png)" = "$(right counter0.png)" ] || fail "the counter has more digits after one click"
  press 8; counter counter9.png
  [ "$(right counter9.png)" = "$(right counter0.png)" ] || fail "the counter has more than one digit after nine clicks"
  press 1; counter counter10.png
  [ "$(right counter10.png)" -gt $(( $(right counter0.png) + 5 )) ] || fail "the counter has one digit after ten clicks"

  # Ctrl+click turns the red field into text input; 255 and Return set red to 1.
  xdotool mousemove $((CX + 313)) $((CY + ROW + 103)) sleep 0.1 keydown ctrl sleep 0.1 click 1 sleep 0.1 keyup ctrl sleep 0.2
  xdotool type --delay 50 255
  xdotool key Return
  shot
  px=$(img_pixel "$SHOT" $((CX + CW - 20)) $((CY + CH - 40)))
  colour_near "$px" ff8c99 2 || fail "the clear colour shows $px after red was set to 255, not ff8c99"
fi

# Wine's server kills a process (exit code 137) whose Unix side still runs half a second
# after the process ended for Wine, so the libraries' exit code must not wait for a thread
# that a busy machine gives no CPU time.
[ "$MODE" = busycpu ] && wine_busy_cpu
case $MODE in
  windows|interact|busycpu) x_close "$WIN" ;;
  image|palette|grey|noimage) x_click $((CX + 295)) $((CY + BY + 6)) ;;
  button)  x_click $((PX + 420)) $((PY + 15)) ;;
  parent)  x_close "$PARENT" ;;
  *)       fail "unknown mode $MODE" ;;
esac
wine_wait 15
[ "$WINE_RC" = 0 ] || fail "exit code $WINE_RC"
echo "PASS $MODE: quit button at y $BY"
