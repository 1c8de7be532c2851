#!/usr/bin/env bash
# The end of a session: SIGTERM (logout, shutdown), SIGINT and SIGHUP end the installed program
# as Exit does, with the now-playing log blanked and a clean exit status.
# Usage: session_end_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

inside_display() {
  local program=$1 work=$2 signal=$3
  export XDG_CONFIG_HOME="$work/config"
  start_program "$program" "$work"
  local pid=$program_pid
  for _ in $(seq 50); do
    grep -q "RadiostationName=Local Jazz" "$program/CurrentPlaying.log" 2>/dev/null && break
    sleep 0.1
  done
  grep -q "RadiostationName=Local Jazz" "$program/CurrentPlaying.log" || fail "nothing plays"
  end_by_signal "$pid" "$signal"
}

run_inside_display_if_asked "$@"

executable=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$work/program"
printf '[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n' > "$work/blank.log"
for signal in TERM INT HUP; do
  rm -rf "$program" "$work/config"
  new_program_folder "$work" "$executable"
  add_station "Local Jazz" http://127.0.0.1:9/high http://127.0.0.1:9/low
  store_settings "$work" 'Startup%20Channel=Local Jazz'
  on_virtual_display "$0" --inside-display "$program" "$work" "$signal"
  cmp -s "$work/blank.log" "$program/CurrentPlaying.log" ||
    fail "SIG$signal: the log was not reset: $(cat "$program/CurrentPlaying.log")"
done
echo "session end: passed"
