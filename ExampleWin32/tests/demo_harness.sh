# What the demo harnesses share: colours, the session with the demo beside its DLL,
# the layout-assertion check and the check of the demo windows.
# Source it after setting EXE, DLL and MODE; it sets NAME, OUT, SHOT and RUN.
. "${FLATBRIDGE_TOOLS_DIR:-$(dirname "${BASH_SOURCE[0]}")/../../tools}/wine-lib.sh"

CLEAR=738c99         # (0.45, 0.55, 0.60)
BUTTON=23456d        # a GUI button over the window background
BUTTON_FACE=f5f5f5   # a native button's face
FRAME_X=4 FRAME_Y=23 # client-area offset of a window frame drawn by Wine

NAME=$(basename "$EXE" .exe)
OUT=$PWD/$NAME-$MODE.log
SHOT=$PWD/$NAME-$MODE.png

fail() { echo "FAIL: $*"; echo "--- program output:"; tr -d '\r\0' <"$OUT"; exit 1; }

# A private session whose current folder RUN holds the demo, its DLL and the given files.
demo_session_begin() { # [files...]
  trap wine_session_end EXIT
  wine_session_begin || exit 1
  RUN=$WINE_SESSION/run-dir
  mkdir -p "$RUN" && cp "$EXE" "$DLL" "$@" "$RUN/" && cd "$RUN"
}

# Runs the demo against a DLL whose layout differs: it must stop with its assertion.
demo_expect_layout_assertion() { # source-file line
  wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
  wine_wait 20
  [ "$WINE_RC" != 0 ] && [ "$WINE_RC" != 124 ] || fail "exit code $WINE_RC, expected a failure"
  tr -d '\r\0' <"$OUT" | grep -qF "EAssertionFailed: DLL struct sizes validation error ($1, line $2)" ||
    fail "no assertion report"
  echo "PASS $MODE: exit code $WINE_RC"
  exit 0
}

# Each demo window: a title bar (inactive 0a0a0a or focused 294a7a) at its top and a
# dark body, where the demo puts it on first use. CX, CY: the runner's client area.
demo_check_windows() {
  local name x y dx dy t b
  dark() { local c=$1; [ ${#c} = 6 ] && [ $((16#${c:0:2})) -lt 48 ] && [ $((16#${c:2:2})) -lt 48 ] && [ $((16#${c:4:2})) -lt 48 ]; }
  while read -r name x y dx dy; do
    t=$(img_pixel "$SHOT" $((CX + x + 100)) $((CY + y + 4)))
    colour_near "$t" 0a0a0a 3 || colour_near "$t" 294a7a 3 || fail "no title bar of \"$name\" at ($x, $y): $t"
    b=$(img_pixel "$SHOT" $((CX + x + dx)) $((CY + y + dy)))
    dark "$b" || fail "no body of \"$name\" at ($((x + dx)), $((y + dy))): $b"
  done <<'WINDOWS'
ImPlot_Demo 50 50 6 600
Dear_ImGui_Demo 650 20 300 400
Another_Window 275 200 300 60
Quit_Window 275 325 300 60
Hello,_world! 275 525 300 60
WINDOWS
}
