#!/usr/bin/env bash
# The installed program as a media player of the desktop: playerctl starts, stops and switches
# its local stations and sets its volume, which the settings file keeps; a station that does not
# play reads as stopped, and one whose address is a FIFO holds nothing up; the interface's Quit
# ends it as Exit does. Runs on a session bus of its
# own, so no other player answers.
# Usage: mpris_desktop_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# A program that does not answer fails the call rather than the test's time.
ctl() { timeout 10 playerctl -p wavelark "$@"; }

expect() {
  local what=$1 want=$2 got
  got=$(ctl $what 2>&1) || true
  [ "$got" = "$want" ] || fail "playerctl $what: '$got', expected '$want'"
}

# The same, for a state the program reaches by itself within a few seconds.
expect_soon() {
  local what=$1 want=$2
  for _ in $(seq 100); do
    [ "$(ctl $what 2>&1)" = "$want" ] && return
    sleep 0.1
  done
  expect "$what" "$want"
}

# The program answers a call within a second.
expect_prompt_answer() {
  local start elapsed
  start=$(date +%s%N)
  ctl status > /dev/null 2>&1 || fail "no answer to a status call"
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$elapsed" -lt 1000 ] || fail "a status call took $elapsed ms"
}

inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME=$work/config
  start_program "$program" "$work"
  local pid=$program_pid
  for _ in $(seq 50); do playerctl -l 2>/dev/null | grep -qx wavelark && break; sleep 0.1; done
  playerctl -l 2>/dev/null | grep -qx wavelark || fail "no wavelark player on the session bus"
  expect status Stopped
  # Nothing tuned yet: the player has no address and gives up.
  ctl play
  expect_soon status Stopped
  ctl next
  expect status Playing
  expect "metadata xesam:album" Alpha
  expect "metadata xesam:url" "http://127.0.0.1:$port/tone.mp3"
  ctl next
  expect "metadata xesam:album" Beta
  ctl previous
  expect "metadata xesam:album" Alpha
  ctl previous
  expect "metadata xesam:album" Closed
  # Nothing listens there: the player gives up.
  expect_soon status Stopped
  ctl next
  expect "metadata xesam:album" Alpha
  expect status Playing
  ctl stop
  expect status Stopped
  ctl play
  expect status Playing
  # A station whose address names a FIFO: nothing waits on it, nothing plays, the program
  # answers throughout, and Stop and another station work as ever.
  ctl next
  ctl next
  expect "metadata xesam:album" "Channel Pipe"
  for _ in $(seq 10); do
    expect_prompt_answer
    sleep 0.1
  done
  expect_soon status Stopped
  ctl previous
  expect "metadata xesam:album" Beta
  expect status Playing
  ctl next
  ctl stop
  expect status Stopped
  expect_prompt_answer
  ctl volume 0.3
  expect volume 0.300000
  grep -qx 'Volume=30' "$work/config/Quillmoor/Wavelark.conf" ||
    fail "the volume was not stored: $(cat "$work/config/Quillmoor/Wavelark.conf")"
  gdbus call --session --dest org.mpris.MediaPlayer2.wavelark --object-path /org/mpris/MediaPlayer2 \
    --method org.mpris.MediaPlayer2.Quit > /dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Quit did not end the program"
  wait "$pid" || fail "the program ended with status $?"
}

if [ "${1:-}" = --inside-display ]; then
  port=$4
  inside_display "$2" "$3"
  exit 0
fi

work=$(mktemp -d)
trap 'stop_test_server; rm -rf "$work"' EXIT
start_test_server stream_server.py --port 0
port=$server_port

new_program_folder "$work" "$1"
add_station Alpha "http://127.0.0.1:$port/tone.mp3" "http://127.0.0.1:$port/tone.mp3"
add_station Beta "http://127.0.0.1:$port/tone.ogg" "http://127.0.0.1:$port/tone.ogg"
# Port 1: nothing listens, the connection is refused.
add_station Closed http://127.0.0.1:1/radio.mp3 http://127.0.0.1:1/radio.mp3
mkfifo "$work/radio.fifo"
add_station "Channel Pipe" "$work/radio.fifo" "$work/radio.fifo"
store_settings "$work" Volume=50
on_virtual_display dbus-run-session -- "$0" --inside-display "$program" "$work" "$port"
printf '[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n' > "$work/blank.log"
cmp -s "$work/blank.log" "$program/CurrentPlaying.log" || fail "the log was not reset on exit"
echo "mpris desktop: passed"
