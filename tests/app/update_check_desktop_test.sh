#!/usr/bin/env bash
# The installed program during an update check against a server that holds the version file
# back, trickling a byte a second: the play clock goes on, the media-player interface answers,
# a click on Exit waits for the check, and SIGTERM ends the program at once, check and all.
# Usage: update_check_desktop_test.sh <wavelark executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/desktop.sh"

time_online() { sed -n 's/^RadiostationTimeOnline=\(.*\)\r$/\1/p' "$1/CurrentPlaying.log" 2>/dev/null; }

inside_display() {
  local program=$1 work=$2 served=$3
  export XDG_CONFIG_HOME=$work/config
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window
  # "Check for updates": 129 x 33 at 16, 168.
  xdotool mousemove --window "$window" 80 184 click 1
  for _ in $(seq 100); do [ -e "$served/held" ] && break; sleep 0.1; done
  [ -e "$served/held" ] || fail "the check did not reach the server"

  local before after
  before=$(time_online "$program")
  timeout 2 gdbus call --session --dest org.mpris.MediaPlayer2.wavelark \
    --object-path /org/mpris/MediaPlayer2 --method org.freedesktop.DBus.Properties.Get \
    org.mpris.MediaPlayer2.Player PlaybackStatus > /dev/null ||
    fail "the media-player interface did not answer during the check"
  sleep 2
  after=$(time_online "$program")
  [ -n "$before" ] && [ "$before" != "$after" ] ||
    fail "the play clock stood still during the check: '$before', then '$after'"

  # Exit: 129 x 33 at 16, 264.
  xdotool mousemove --window "$window" 80 280 click 1
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "a click went through while the check ran"
  [ -e "$served/held" ] || fail "the check ended early"

  kill -s TERM "$pid"
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the program within 3 s of the check"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3" "$4"
  exit 0
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${SERVER_PID:-}" ] && kill "$SERVER_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
served="$work/served"
program="$work/program"
mkdir -p "$served" "$program" "$work/config/Quillmoor"
coproc SERVER { exec python3 "$root/tests/tools/update_http_server.py" "$served"; }
read -r port <&"${SERVER[0]}"
cp "$1" "$program/wavelark"
printf '[Wavelark]\r\nName=Local Jazz\r\nLowURL=http://127.0.0.1:9/low\r\nHighURL=http://127.0.0.1:9/high\r\n' \
  > "$program/Local Jazz.station"
printf '[General]\nStartup%%20Channel=Local Jazz\nUpdate%%20Server=http://127.0.0.1:%s/held\n' "$port" \
  > "$work/config/Quillmoor/Wavelark.conf"
no_proxy=127.0.0.1 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
  "$0" --inside-display "$program" "$work" "$served"
echo "update check desktop: passed"
