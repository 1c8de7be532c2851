#!/usr/bin/env bash
# The whole program, heard: the installed executable in a program folder whose start-up channel
# is a local stream plays it into a null sink of its own, and the Stop button silences it.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: listening_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

inside_display() {
  local program=$1 work=$2 sink=$3
  export XDG_CONFIG_HOME=$work/config PULSE_SINK=$sink
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window
  wait_until_heard listening "$sink"
  # The Stop button: 129 x 33 at 16, 396.
  xdotool mousemove --window "$window" 80 412 click 1
  local stopped=1
  for _ in $(seq 5); do
    stopped=$(loudness "$sink" 1)
    louder_than 0.001 "$stopped" && break
  done
  louder_than 0.001 "$stopped" || fail "still heard after Stop (RMS $stopped)"
  grep -q $'^RadiostationName=\r$' "$program/CurrentPlaying.log" || fail "Stop did not blank the log"
  exit_program "$window" "$pid"
}

run_inside_display_if_asked "$@"

prepare_listening "$1" listening
on_virtual_display "$0" --inside-display "$program" "$work" "$sink"
echo "listening: passed"
