#!/usr/bin/env bash
# Both probes in a folder where their listing cannot be created (a folder of that name is
# in the way): the native probe ends with a nonzero exit code; the binding probe reports the
# input/output error in a message box and, once that is dismissed, ends with exit code 1.
# Usage: listing_not_created.sh <LayoutProbeNative.exe> <LayoutProbeBinding.exe>
set -u
TOOLS=${FLATBRIDGE_TOOLS_DIR:-$(dirname "$0")/../../tools}
NATIVE_EXE=$1 BINDING_EXE=$2
. "$TOOLS/wine-lib.sh"
trap wine_session_end EXIT
wine_session_begin || exit 1
cd "$WINE_SESSION" && mkdir LayoutNative.txt LayoutBinding.txt
status=0
fail() { echo "FAIL $*"; status=1; }

wine_run 60 "$NATIVE_EXE" </dev/null; rc=$?
[ "$rc" != 0 ] && [ "$rc" != 124 ] || fail "LayoutProbeNative: exit code $rc, expected a failure"
[ -z "$(ls -A LayoutNative.txt)" ] || fail "LayoutProbeNative wrote into the folder in the way"

wine_start "$BINDING_EXE" </dev/null >binding.log 2>&1
if BOX=$(x_wait_window Error 20); then
  x_close "$BOX"
else
  fail "LayoutProbeBinding: no message box"
fi
wine_wait 20
[ "$WINE_RC" = 1 ] || fail "LayoutProbeBinding: exit code $WINE_RC, expected 1"
[ $status -eq 0 ] && echo "PASS: native exit code $rc, binding exit code $WINE_RC after its report"
exit $status
