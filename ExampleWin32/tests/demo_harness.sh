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

# The cases where the demo must end at once with no window of its own and no message:
#   initfail   the given DLL's runner fails its Init step: exit code 0
#   nolibrary  no FlatBridge.dll beside the demo: the loader refuses it with
#              STATUS_DLL_NOT_FOUND, whose low byte Wine passes on as the exit code
#   noexport   the given DLL (whose runners fail their Init step) lacks igEnd: the loader
#              names the missing import. Windows then refuses the program with
#              STATUS_ENTRYPOINT_NOT_FOUND; Wine only warns, binds a stub and goes on.
# Windows that may show (the full demos' parent window comes before the Init step) are
# named in the arguments.
demo_expect_early_end() { # mode [allowed window titles...]
  local mode=$1 rc=0 win seen debug=${WINEDEBUG:--all}
  shift
  case $mode in
    nolibrary) rc=$((0xc0000135 & 0xff)); rm -f "$RUN/$(basename "$DLL")" ;;
    noexport)  debug=warn+module ;;
  esac
  WINEDEBUG=$debug wine_start "$RUN/$NAME.exe" >"$OUT" 2>&1
  seen=$(for i in $(seq 1 100); do
           for win in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$win"; done
           wine_alive || break; sleep 0.05
         done | sort -u)
  wine_wait 20
  while IFS= read -r win; do
    [ -z "$win" ] && continue
    printf '%s\n' "$@" | grep -qxF "$win" || fail "a window \"$win\" appeared"
  done <<<"$seen"
  [ "$WINE_RC" = "$rc" ] || fail "exit code $WINE_RC, expected $rc"
  local log; log=$(tr -d '\r\0' <"$OUT")
  case $mode in
    nolibrary)
      grep -q "stand-in FlatBridge.dll" <<<"$log" && fail "code of the demo ran" ;;
    noexport)
      grep -qF "No implementation for FlatBridge.dll.igEnd imported from" <<<"$log" ||
        fail "the loader did not report the missing import igEnd" ;;
  esac
  if [ "$mode" != nolibrary ]; then
    grep -qF "stand-in FlatBridge.dll: Init" <<<"$log" || fail "the runner's Init step was not called"
    grep -q "called after" <<<"$log" && fail "the GUI was used after the failed Init step"
  fi
  echo "PASS $mode: exit code $WINE_RC"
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
