#!/usr/bin/env bash
# An idle program sleeps: with its window shown and nothing playing, the installed program's
# main thread wakes less than once a second on average.
# Usage: idle_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

main_thread_switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }

inside_display() {
  local program=$1 work=$2 seconds=6
  export XDG_CONFIG_HOME="$work/config"
  start_program "$program" "$work"
  local pid=$program_pid before after
  sleep 2 # start-up settles
  before=$(main_thread_switches "$pid")
  sleep "$seconds"
  after=$(main_thread_switches "$pid")
  end_by_signal "$pid"
  echo "idle: $((after - before)) wake-ups of the main thread in $seconds s"
  [ $((after - before)) -lt "$seconds" ] || fail "the idle program woke $((after - before)) times in $seconds s"
}

run_inside_display_if_asked "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
new_program_folder "$work" "$1"
add_station Quiet http://127.0.0.1:9/
on_virtual_display "$0" --inside-display "$program" "$work"
