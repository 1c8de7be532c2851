#!/usr/bin/env bash
# The whole program, heard: the installed executable in a program folder whose start-up channel
# is a local stream plays it into a null sink of its own, and the Stop button silences it.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: listening_test.sh <wavelark executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/desktop.sh"

inside_display() {
  local program=$1 work=$2 sink=$3
  export XDG_CONFIG_HOME=$work/config PULSE_SINK=$sink
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window
  # Heard within a few seconds, however slow the machine (a sanitizer build) is.
  local playing=0
  for _ in $(seq 8); do
    playing=$(loudness "$sink" 1)
    louder_than "$playing" 0.05 && break
  done
  louder_than "$playing" 0.05 || fail "the start-up channel is not heard (RMS $playing)"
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

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3" "$4"
  exit 0
fi

if [ -z "${PULSE_SERVER:-}" ] || ! pactl info >/dev/null 2>&1; then
  echo "no sound server: skipped (run through scripts/with-sound-server.sh)"
  exit 0
fi

executable=$1
work=$(mktemp -d)
sink=listening_$$
module=""
cleanup() {
  [ -n "${SERVER_PID:-}" ] && kill "$SERVER_PID" 2>/dev/null
  [ -n "$module" ] && pactl unload-module "$module" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

coproc SERVER { python3 "$root/tests/tools/stream_server.py" --port 0; }
read -r _ port <&"${SERVER[0]}"
module=$(pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=2)

program="$work/program"
mkdir -p "$program" "$work/config/Quillmoor"
cp "$executable" "$program/wavelark"
printf '[Wavelark]\r\nName=Tone\r\nLowURL=http://127.0.0.1:%s/tone.ogg\r\nHighURL=http://127.0.0.1:%s/tone.mp3\r\n' \
  "$port" "$port" > "$program/Tone.station"
printf '[General]\nStartup%%20Channel=Tone\nVolume=100\n' > "$work/config/Quillmoor/Wavelark.conf"

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$program" "$work" "$sink"
echo "listening: passed"
