#!/usr/bin/env bash
# The alarm on the installed program: two copies, each with its own settings and null sink, set
# the alarm a minute ahead. The one whose station plays is heard playing it; the one whose
# station's address is dead is heard playing the player's own tone within 25 s of the alarm's
# time, until its Stop button; each one's now-playing log names what it plays. Before the time
# both are silent. Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: alarm_desktop_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# heard_by <case> <sink> <deadline in seconds since the epoch> <address>: fails unless the sink
# plays above silence before the deadline, while the copy's now-playing log names that address.
# The sound rises from silence, so anything above the null sink's zero counts.
heard_by() {
  local level=0
  while [ "$(date +%s)" -lt "$3" ]; do
    level=$(loudness "$2" 1)
    if louder_than "$level" 0.001; then
      grep -qF "$4" "$(dirname "$program_log")/program/CurrentPlaying.log" ||
        fail "$1: heard, but the log does not name $4"
      echo "$1: heard $(($(date +%s) - alarm_at)) s after the alarm's time"
      return
    fi
  done
  fail "$1: not heard by $(($3 - alarm_at)) s after the alarm's time (RMS $level)"
}

# start_copy <name>: starts the program of $work/<name> on the sink of that name; sets pid_<name>.
start_copy() {
  export QT_LOGGING_RULES=wavelark.alarm.debug=true XDG_CONFIG_HOME=$work/$1/config PULSE_SINK=${sinks[$1]}
  start_program "$work/$1/program" "$work/$1"
  printf -v "pid_$1" %s "$program_pid"
}

inside_display() {
  work=$1 alarm_at=$2
  declare -A sinks=([station]=$4 [dead]=$5)
  start_copy station
  start_copy dead
  for name in station dead; do
    louder_than 0.001 "$(loudness "${sinks[$name]}" 1)" || fail "$name: heard before the alarm"
  done
  echo "waiting $((alarm_at - $(date +%s))) s for the alarm"
  # A failure shows the output of the copy it concerns, with the alarm's stages in it.
  program_log=$work/dead/out.log
  heard_by "dead station" "${sinks[dead]}" $((alarm_at + 25)) wavelark-tone:
  program_log=$work/station/out.log
  heard_by station "${sinks[station]}" $((alarm_at + 40)) "$3"

  # The Stop button (129 x 33 at 16, 396) of the copy that plays the tone.
  local window
  window=$(xdotool search --all --pid "$pid_dead" --name '^Quillmoor - Wavelark' | head -1)
  xdotool mousemove --window "$window" 80 412 click 1
  local level=1
  for _ in $(seq 5); do
    level=$(loudness "${sinks[dead]}" 1)
    louder_than 0.001 "$level" && break
  done
  louder_than 0.001 "$level" || fail "the tone is still heard after Stop (RMS $level)"
  end_by_signal "$pid_station"
  end_by_signal "$pid_dead"
}

end_alarm_test() {
  stop_test_server
  for module in "${modules[@]}"; do pactl unload-module "$module" 2>/dev/null || true; done
  rm -rf "$work"
}

run_inside_display_if_asked "$@"

if [ -z "${PULSE_SERVER:-}" ] || ! pactl info >/dev/null 2>&1; then
  echo "no sound server: skipped (run through scripts/with-sound-server.sh)"
  exit 0
fi
work=$(mktemp -d)
modules=()
trap end_alarm_test EXIT
start_test_server stream_server.py --port 0
# A port that nothing listens on.
dead_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The next full minute that leaves the copies 20 s to start.
now=$(date +%s)
alarm_at=$(((now / 60 + 1) * 60))
[ $((alarm_at - now)) -ge 20 ] || alarm_at=$((alarm_at + 60))
for name in station dead; do
  modules+=("$(load_null_sink "alarm_${name}_$$")")
  new_program_folder "$work/$name" "$1"
done
program=$work/station/program
add_station Radio "http://127.0.0.1:$server_port/tone.mp3"
program=$work/dead/program
add_station Radio "http://127.0.0.1:$dead_port/tone.mp3"
for name in station dead; do
  store_settings "$work/$name" "Alarm%20Time=$(date -d "@$alarm_at" +%H:%M)" \
    'Alarm%20Days=1234567' 'Alarm%20Station=Radio' 'Alarm%20Volume=100' 'Alarm%20Enabled=True'
done
on_virtual_display "$0" --inside-display "$work" "$alarm_at" \
  "http://127.0.0.1:$server_port/tone.mp3" "alarm_station_$$" "alarm_dead_$$"
echo "alarm: passed"
