#!/usr/bin/env bash
# A Wine session's programs run with a fixed address-space layout: the program started by
# wine_start, the session's desktop and Wine's server all have ADDR_NO_RANDOMIZE set.
set -u
. "$(dirname "$0")/../wine-lib.sh"
fail() { echo "FAIL: $*"; exit 1; }
wine_session_begin || fail "no Wine session"
trap wine_session_end EXIT
fixed() { # pid: true when its personality has ADDR_NO_RANDOMIZE (0x0040000)
  local p
  p=$(cat "/proc/$1/personality" 2>/dev/null) || return 2
  (( 0x$p & 0x0040000 ))
}
wine_start cmd /c 'ping -n 4 127.0.0.1 >nul'
sleep 0.5
wine_alive || fail "the program ended at once"
fixed "$WINE_PID" || fail "the started program runs with a randomised layout (personality $(cat /proc/$WINE_PID/personality))"
for pid in $(pgrep -u "$(id -u)" -f 'keep-desktop\.exe|wineserver'); do
  # Only this session's processes: they see this session's prefix.
  tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
  fixed "$pid" || fail "$(tr '\0' ' ' <"/proc/$pid/cmdline") runs with a randomised layout"
  echo "fixed: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
done
wine_wait 20
echo "PASS: fixed layout (program, desktop, server)"
