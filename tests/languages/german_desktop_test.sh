#!/usr/bin/env bash
# The installed program (cmake --install into a temporary prefix) with German chosen, on a
# virtual display: every window, opened with its button, shows German through the
# accessibility tree, as a screen reader reads it.
# Usage: german_desktop_test.sh <build folder>
set -euo pipefail
source "$(dirname "$0")/../app/desktop.sh"

inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME=$work/config
  # Qt serves the accessibility tree only when asked to, or when a screen reader runs.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program "$program" "$work"
  # Debian's interpreter: the accessibility module is its package.
  /usr/bin/python3 "$(dirname "$0")/read_windows.py" || fail "the windows are not all German"
  end_by_signal "$program_pid" TERM 50
}

run_inside_display_if_asked "$@"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh)"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus (run through dbus-run-session)"
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null
program=$work/prefix/lib/wavelark
rm -f "$program"/*.station
mkdir -p "$work/config/Quillmoor"
add_station Jazz http://127.0.0.1:9/jazz
# Nothing listens on port 9: the directory and the update check fail at once.
store_settings "$work" 'Language=Deutsch.lang' 'Directory%20Server=http://127.0.0.1:9' \
  'Update%20Server=http://127.0.0.1:9'
on_virtual_display "$0" --inside-display "$program" "$work"
echo "German desktop: passed"
