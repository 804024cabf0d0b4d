# Wine session helpers for tests: a private prefix copied from the template that
# tools/setup prepares, a private Xvfb display, hard time limits, X-level input.
# Source this file; call wine_session_begin first and wine_session_end on exit.

FLATBRIDGE_STATE_DIR=${FLATBRIDGE_STATE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/flatbridge}
WINE_TEMPLATE=${WINE_TEMPLATE:-$FLATBRIDGE_STATE_DIR/wine-template}
WINE_TOOLS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Wine's loader, started with a fixed address-space layout (see wine64-fixed-layout).
WINE64=$WINE_TOOLS_DIR/wine64-fixed-layout
WINESERVER_BIN=/usr/lib/wine/wineserver
# Vulkan driver for Direct3D 12 (vkd3d); OpenGL and Direct3D 11 (wined3d) do not use Vulkan.
WINE_VK_ICD=$FLATBRIDGE_STATE_DIR/lavapipe/lvp_icd.json

wine_session_begin() { # [dpi]
  [ -d "$WINE_TEMPLATE/prefix/drive_c" ] || { echo "wine-lib: no Wine prefix template at $WINE_TEMPLATE; run tools/setup" >&2; return 1; }
  [ -f "$WINE_VK_ICD" ] || { echo "wine-lib: no Vulkan driver manifest at $WINE_VK_ICD; run tools/setup" >&2; return 1; }
  [ -f "$FLATBRIDGE_STATE_DIR/bin/keep-desktop.exe" ] || { echo "wine-lib: no $FLATBRIDGE_STATE_DIR/bin/keep-desktop.exe; run tools/setup" >&2; return 1; }
  WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/flatbridge-wine.XXXXXX")
  cp -a "$WINE_TEMPLATE/prefix" "$WINE_SESSION/prefix"
  mkdir -p "$WINE_SESSION/home" "$WINE_SESSION/tmp" "$WINE_SESSION/run"
  chmod 700 "$WINE_SESSION/run"
  export WINEPREFIX=$WINE_SESSION/prefix HOME=$WINE_SESSION/home TMPDIR=$WINE_SESSION/tmp
  export XDG_RUNTIME_DIR=$WINE_SESSION/run WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  # No XInput: Wine 8's xinput device thread signals its end and then returns through the
  # DLL, which the Win32 backend frees at shutdown; that return now and then ran into the
  # unmapped DLL (a page fault at one fixed address in xinput1_4.dll).
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d;xinput1_4,xinput1_3,xinput9_1_0,xinput1_2,xinput1_1=d"
  # Mesa's rasterizer draws on the calling thread: with worker threads, a process that ends
  # with a live device (the full demos keep their texture to the end) now and then died in
  # Mesa at exit (a Unix segfault, exit code 139).
  export LP_NUM_THREADS=${LP_NUM_THREADS:-0} VK_ICD_FILENAMES=$WINE_VK_ICD
  # No shader cache: Mesa writes it from a thread of the lowest priority (SCHED_BATCH,
  # nice 19) and joins that thread in exit(). Wine's server kills a process whose Unix side
  # still runs half a second after it closed its server connection, which is the first
  # step of its exit; on a busy machine that thread got no CPU time within it and a demo
  # that had ended with exit code 0 ended with 137 (SIGKILL). The cache would also live in
  # the user's own home (Mesa takes it from the password database, not from HOME), shared
  # by every session.
  export MESA_SHADER_CACHE_DISABLE=true
  # WINE_KEEP_DISPLAY=1 with a DISPLAY: show the programs on it instead of a private Xvfb.
  if [ "${WINE_KEEP_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
    WINE_XVFB_PID=
    wine_session_settings "${1:-}"
    wine_keep_desktop
    return
  fi
  local fd_file=$WINE_SESSION/display
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  WINE_XVFB_PID=$!
  local i
  for i in $(seq 1 200); do [ -s "$fd_file" ] && break; sleep 0.02; done
  [ -s "$fd_file" ] || { echo "wine-lib: Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(head -1 "$fd_file")
  wine_session_settings "${1:-}"
  wine_keep_desktop
}

# vkd3d (Direct3D 12) reports what it cannot do as errors and draws on, for example only
# the clear colour when it drops every descriptor table; a harness runs Direct3D 12
# programs with WINEDEBUG=$WINE_DEBUG_VKD3D and fails when wine_vkd3d_errors finds any.
WINE_DEBUG_VKD3D=-all,err+vkd3d
wine_vkd3d_errors() { # log file; prints the first vkd3d error lines, true when there are any
  tr -d '\r\0' <"$1" | grep -m 5 'vkd3d:err:'
}

# Wine's services and desktop start under the first program: keep-desktop (tools/keep-desktop.c)
# starts them outside the test's process group and keeps the desktop up until the session ends.
wine_keep_desktop() {
  local i ready=$WINE_SESSION/desktop-ready
  setsid "$WINE64" "$FLATBRIDGE_STATE_DIR/bin/keep-desktop.exe" </dev/null >"$ready" 2>/dev/null &
  for i in $(seq 1 3000); do grep -q ready "$ready" 2>/dev/null && return 0; sleep 0.02; done
  echo "wine-lib: the Wine desktop did not start" >&2
  return 1
}

# The prefix reports Windows 10; WINE_WINDOWS_VERSION (a winecfg name such as win7) makes
# the session report another version.
wine_session_settings() { # [dpi]
  [ -n "${WINE_WINDOWS_VERSION:-}" ] && setsid "$WINE64" reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$WINE_WINDOWS_VERSION" /f </dev/null >/dev/null 2>&1
  [ -n "$1" ] && wine_set_dpi "$1"
  return 0
}

wine_set_dpi() { # dpi
  setsid "$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
  "$WINESERVER_BIN" -w 2>/dev/null || wineserver -w
}

wine_session_end() {
  wine_busy_cpu_end
  [ -n "${WINE_SESSION:-}" ] || return 0
  wineserver -k 2>/dev/null
  [ -n "${WINE_XVFB_PID:-}" ] && kill "$WINE_XVFB_PID" 2>/dev/null
  wait "$WINE_XVFB_PID" 2>/dev/null
  rm -rf "$WINE_SESSION"
  WINE_SESSION=
}

# Runs a Windows program to its end within a time limit; returns its exit code (124 on timeout).
wine_run() { # seconds exe [args...]
  local limit=$1; shift
  timeout -k 3 "$limit" "$WINE64" "$@"
}

# Starts a Windows program in the background; WINE_PID is its process id.
wine_start() { # exe [args...]
  "$WINE64" "$@" &
  WINE_PID=$!
}

# Moves every thread of the started program onto one CPU that four busy loops keep
# occupied, as on a machine whose every CPU is busy; wine_busy_cpu_end (also called by
# wine_session_end) stops the loops.
wine_busy_cpu() {
  local cpu t i
  cpu=$(awk '/^Cpus_allowed_list:/ { n = split($2, r, "[-,]"); print r[n] }' /proc/self/status)
  for i in 1 2 3 4; do
    taskset -c "$cpu" bash -c 'while :; do :; done' &
    WINE_BUSY_PIDS="${WINE_BUSY_PIDS:-} $!"
  done
  for t in /proc/$WINE_PID/task/*; do taskset -p -c "$cpu" "${t##*/}" >/dev/null 2>&1; done
}

wine_busy_cpu_end() {
  local pid
  for pid in ${WINE_BUSY_PIDS:-}; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  WINE_BUSY_PIDS=
}

wine_alive() {
  local st
  st=$(awk '{print $3}' /proc/$WINE_PID/stat 2>/dev/null)
  [ -n "$st" ] && [ "$st" != Z ]
}

# Waits for the started program to end and sets WINE_RC to its exit code; after the
# limit it kills the program and sets 124. Call it in the shell that started the program
# (not in a $(...) subshell, which cannot wait for it).
wine_wait() { # seconds
  local i n=$(( $1 * 50 ))
  for i in $(seq 1 $n); do wine_alive || break; sleep 0.02; done
  if wine_alive; then kill -9 "$WINE_PID" 2>/dev/null; wait "$WINE_PID" 2>/dev/null; WINE_RC=124; return 0; fi
  wait "$WINE_PID"; WINE_RC=$?
}

# Prints the X id of the first window whose title is exactly the given text.
x_wait_window() { # title seconds
  local rx i win n=$(( $2 * 50 ))
  rx=$(printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
  for i in $(seq 1 $n); do
    win=$(xdotool search --onlyvisible --name "^${rx}\$" 2>/dev/null | head -1)
    [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.02
  done
  return 1
}

# Prints the colour of the root window's pixel at (x, y) as rrggbb.
x_pixel() { # x y
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr -d '#' | tr 'A-F' 'a-f'
}

# Waits until the pixel at (x, y) has the colour rrggbb.
x_wait_pixel() { # x y rrggbb seconds
  local i n=$(( $4 * 10 ))
  for i in $(seq 1 $n); do
    [ "$(x_pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

x_screenshot() { import -window root "$1"; }

# Sends WM_DELETE_WINDOW, as a window manager's close button does.
x_close() { "$FLATBRIDGE_STATE_DIR/bin/xclose" "$1"; }

x_click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

# Prints the colour of an image file's pixel at (x, y) as rrggbb.
img_pixel() { # file x y
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr -d '#' | tr 'A-F' 'a-f'
}

# True when two rrggbb colours differ by at most <tolerance> in every channel.
colour_near() { # rrggbb rrggbb tolerance
  local i a b d
  [ ${#1} -eq 6 ] && [ ${#2} -eq 6 ] || return 1
  for i in 0 2 4; do
    a=$((16#${1:$i:2})); b=$((16#${2:$i:2})); d=$((a - b))
    [ ${d#-} -le "$3" ] || return 1
  done
}
