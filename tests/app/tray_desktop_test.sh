#!/usr/bin/env bash
# The installed program on a desktop with a real tray (trayer, an XEmbed tray): it starts
# minimized into the tray, the tray menu's Open Window brings the window back, and Exit from the
# menu ends the program with the now-playing log reset.
# Usage: tray_desktop_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

visible_main_window() {
  xdotool search --onlyvisible --name '^Quillmoor - Wavelark 2006 v\.1\.0$' 2>/dev/null | head -1 || true
}

# Opens the tray menu with a right click on the icon and picks the item with that access key.
tray_menu() {
  xdotool mousemove 12 12 click 3
  sleep 0.5
  xdotool key "$1"
}

inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME="$work/config"
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    --SetDockType true --expand false > "$work/trayer.log" 2>&1 &
  local tray=$!
  sleep 1
  start_program "$program" "$work"
  local pid=$program_pid
  for _ in $(seq 40); do [ -z "$(visible_main_window)" ] && break; sleep 0.1; done
  [ -z "$(visible_main_window)" ] || fail "the window did not go to the tray"
  kill -0 "$pid" || fail "the program ended"
  tray_menu o
  for _ in $(seq 30); do [ -n "$(visible_main_window)" ] && break; sleep 0.1; done
  [ -n "$(visible_main_window)" ] || fail "Open Window did not bring the window back"
  tray_menu e
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Exit from the tray menu did not end the program"
  [ -z "$(visible_main_window)" ] || fail "the window showed on the way out"
  wait "$pid" || fail "the program ended with status $?"
  kill "$tray" 2>/dev/null || true
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$work/program"
mkdir -p "$program" "$work/config/Quillmoor"
cp "$1" "$program/wavelark"
printf '[Wavelark]\r\nName=Local Jazz\r\nHighURL=http://127.0.0.1:9/high\r\n' > "$program/Local Jazz.station"
printf '[General]\nStartup%%20Channel=Local Jazz\nStart%%20Minimized=True\n' > "$work/config/Quillmoor/Wavelark.conf"
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$program" "$work"
printf '[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n' > "$work/blank.log"
cmp -s "$work/blank.log" "$program/CurrentPlaying.log" || fail "the log was not reset on exit"
echo "tray desktop: passed"
