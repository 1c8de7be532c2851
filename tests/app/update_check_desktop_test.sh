#!/usr/bin/env bash
# The installed program during an update check against a server that holds the version file
# back, trickling a byte a second: the play clock goes on, the media-player interface answers,
# a click on Exit waits for the check, and SIGTERM ends the program at once, check and all.
# Usage: update_check_desktop_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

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

  end_by_signal "$pid" TERM 30
}

run_inside_display_if_asked "$@"

work=$(mktemp -d)
trap 'stop_test_server; rm -rf "$work"' EXIT
served="$work/served"
mkdir -p "$served"
start_test_server update_http_server.py "$served"
new_program_folder "$work" "$1"
add_station "Local Jazz" http://127.0.0.1:9/high http://127.0.0.1:9/low
store_settings "$work" 'Startup%20Channel=Local Jazz' \
  "Update%20Server=http://127.0.0.1:$server_port/held"
no_proxy=127.0.0.1 on_virtual_display dbus-run-session -- \
  "$0" --inside-display "$program" "$work" "$served"
echo "update check desktop: passed"
