#!/usr/bin/env bash
# Finding a station, on the installed program: the directory's stand-in lists a station of the
# local stream server; "Find Stations" searches it, "Add" writes its station file and counts no
# click, "Play" counts one once it plays, and a click on it in the main list plays it into a null
# sink of its own.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: find_stations_desktop_test.sh <wavelark executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/desktop.sh"

# What the directory's stand-in was asked so far.
asked() {
  python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).read().decode())' \
    "$1/requests"
}

wait_for() {
  local what=$1; shift
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}

inside_display() {
  local program=$1 work=$2 sink=$3 directory=$4
  export PULSE_SINK=$sink
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window dialog=""
  # The window is found before it is shown, and a click on a window not yet shown is lost (seen
  # once in the sanitizer build under load).
  wait_for "the main window was not shown" eval 'xwininfo -id "$window" | grep -q IsViewable'
  # "Find Stations": 129 x 33 at 16, 312.
  xdotool mousemove --window "$window" 80 328 click 1
  wait_for "no dialog Find Stations appeared" \
    eval 'dialog=$(xdotool search --name "^Find Stations$" 2>/dev/null | head -1); [ -n "$dialog" ]'
  # The screen has no room beside the main window: the dialog is all on it, and Stop in view.
  eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/main_/')"
  eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/dialog_/')"
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  (( dialog_X >= 0 && dialog_Y >= 0 && dialog_X + dialog_WIDTH <= screen_width &&
     dialog_Y + dialog_HEIGHT <= screen_height )) ||
    fail "the dialog is not all on the screen: $dialog_WIDTH x $dialog_HEIGHT at $dialog_X, $dialog_Y"
  # Stop: 129 x 33 at 16, 396.
  (( dialog_X >= main_X + 145 || dialog_X + dialog_WIDTH <= main_X + 16 ||
     dialog_Y >= main_Y + 429 || dialog_Y + dialog_HEIGHT <= main_Y + 396 )) ||
    fail "the dialog covers Stop: $dialog_WIDTH x $dialog_HEIGHT at $dialog_X, $dialog_Y"
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "tone"
  xdotool key Return
  wait_for "the search did not reach the directory" \
    eval 'asked "$directory" | grep -q "stations/search?name=tone&"'
  sleep 1
  # Into the results, onto their first row, and Add.
  xdotool key Tab Tab Tab Tab Down Up alt+a
  wait_for "no station file was added" test -f "$program/Tone Radio.station"
  grep -q "^HighURL=http://127.0.0.1:[0-9]*/tone.mp3"$'\r$' "$program/Tone Radio.station" ||
    fail "the station file holds: $(cat "$program/Tone Radio.station")"
  sleep 1
  ! asked "$directory" | grep -q "/json/url/" || fail "Add counted a click: nothing played"
  xdotool key alt+p
  wait_for "the click was not counted once it played" eval 'asked "$directory" | grep -q "/json/url/"'
  xdotool key Escape
  # The only station, in the first row of the main list at 160, 72.
  sleep 0.5
  xdotool mousemove --window "$window" 200 79 click 1
  local playing=0
  for _ in $(seq 8); do
    playing=$(loudness "$sink" 1)
    louder_than "$playing" 0.05 && break
  done
  louder_than "$playing" 0.05 || fail "the added station is not heard (RMS $playing)"
  grep -q $'^RadiostationName=Tone Radio\r$' "$program/CurrentPlaying.log" ||
    fail "the log does not name the added station"
  exit_program "$window" "$pid"
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3" "$4" "$5"
  exit 0
fi

if [ -z "${PULSE_SERVER:-}" ] || ! pactl info >/dev/null 2>&1; then
  echo "no sound server: skipped (run through scripts/with-sound-server.sh)"
  exit 0
fi

executable=$1
work=$(mktemp -d)
sink=find_stations_$$
module=""
cleanup() {
  [ -n "${STREAM_PID:-}" ] && kill "$STREAM_PID" 2>/dev/null
  [ -n "${DIRECTORY_PID:-}" ] && kill "$DIRECTORY_PID" 2>/dev/null
  [ -n "$module" ] && pactl unload-module "$module" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

coproc STREAM { exec python3 "$root/tests/tools/stream_server.py" --port 0; }
read -r _ stream_port <&"${STREAM[0]}"
coproc DIRECTORY { exec python3 "$root/tests/tools/directory_server.py" --stream "http://127.0.0.1:$stream_port"; }
read -r directory_port <&"${DIRECTORY[0]}"
directory="http://127.0.0.1:$directory_port"
module=$(pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=2)

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Quillmoor"
"$root/scripts/install.sh" --executable "$executable" > /dev/null
program="$HOME/.local/share/wavelark"
# The samples are the user's to delete; without them the added station is the list's only row.
rm "$program"/*.station
printf '[General]\nDirectory%%20Server=%s\nVolume=100\n' "$directory" \
  > "$XDG_CONFIG_HOME/Quillmoor/Wavelark.conf"

no_proxy=127.0.0.1 on_virtual_display \
  "$0" --inside-display "$program" "$work" "$sink" "$directory"
echo "find stations desktop: passed"
