#!/usr/bin/env bash
# Starts the built executable in a temporary program folder on a virtual display, checks the
# settings file, the window and the now-playing log, then ends the program with its Exit button.
# Usage: end_to_end.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# Runs on the virtual display: start, look, press Exit.
inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME="$work/config"
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 634 ] && [ "$HEIGHT" = 452 ] || fail "window is ${WIDTH}x${HEIGHT}"
  sleep 1
  grep -q "RadiostationName=Local Jazz" "$program/CurrentPlaying.log" || fail "start-up channel not in the log"
  grep -q "RadiostationURL=http://127.0.0.1:9/high" "$program/CurrentPlaying.log" || fail "no address in the log"
  import -window "$window" "$work/window.png" 2>/dev/null || true
  exit_program "$window" "$pid"
}

run_inside_display_if_asked "$@"

executable=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "${KEEP_SCREENSHOT:-}" ] && trap 'cp "$work/window.png" "$KEEP_SCREENSHOT" 2>/dev/null; rm -rf "$work"' EXIT
program="$work/program folder"
mkdir -p "$program" "$work/config"
cp "$executable" "$program/wavelark"
printf '[Wavelark]\r\nName=Local Jazz\r\nLowURL=http://127.0.0.1:9/low\r\nHighURL=http://127.0.0.1:9/high\r\n' \
  > "$program/Local Jazz.station"
printf '[Wavelark]\r\nName=Blues\r\n' > "$program/Blues.station"
printf '\x00\xff junk' > "$program/junk.station"
mkdir "$program/folder.station"

mkdir -p "$work/config/Quillmoor"; printf '[General]\nStartup%%20Channel=Local Jazz\n' > "$work/config/Quillmoor/Wavelark.conf"

on_virtual_display "$0" --inside-display "$program" "$work"

grep -q "^Wavelark%20Path=$program/wavelark$" "$work/config/Quillmoor/Wavelark.conf" ||
  fail "settings file lacks the program path: $(cat "$work/config/Quillmoor/Wavelark.conf")"
printf '[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n' > "$work/blank.log"
cmp -s "$work/blank.log" "$program/CurrentPlaying.log" || fail "the log was not reset on exit"
[ -f "$program/Blues.station" ] && [ -d "$program/folder.station" ] || fail "station files changed"
echo "end-to-end: passed"
