#!/usr/bin/env bash
# Record, on the installed program under openbox with an XEmbed tray: a station of the local
# stream server changes its title every second. Ctrl+R in the main window records it into the
# music folder, a file per title; the tray menu's Record ends the recording, the main window's
# "Record" starts it again, and Exit leaves every file closed.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: recording_desktop_test.sh <wavelark executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/desktop.sh"

wait_for() {
  local what=$1; shift
  for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}

viewable() { xwininfo -id "$1" | grep -q IsViewable; }
file_count() { find "$1" -type f 2>/dev/null | wc -l; }
more_files_than() { [ "$(file_count "$1")" -gt "$2" ]; }

inside_display() {
  local program=$1 work=$2 sink=$3
  local recordings="$HOME/Music/Wavelark/Titles On Air"
  export PULSE_SINK=$sink
  openbox > "$work/wm.log" 2>&1 &
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    --SetDockType true --expand false > "$work/trayer.log" 2>&1 &
  sleep 1

  start_program "$program" "$work"
  local pid=$program_pid window=$main_window icon=""
  wait_for "the main window was not shown" viewable "$window"
  wait_for "the station did not start" \
    eval 'grep -q "^RadiostationName=Titles On Air" "$program/CurrentPlaying.log" 2>/dev/null'
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+r
  wait_for "Ctrl+R recorded no file per title" more_files_than "$recordings" 1

  wait_for "no icon in the tray" eval 'icon=$(icon_window); [ -n "$icon" ]'
  xdotool mousemove --window "$icon" 12 12 click 3
  sleep 0.5
  xdotool key r
  sleep 2
  local stopped
  stopped=$(file_count "$recordings")
  sleep 3
  [ "$(file_count "$recordings")" -eq "$stopped" ] || fail "Record in the tray menu did not end it"

  # "Record": 129 x 33 at 160, 396.
  xdotool mousemove --window "$window" 224 412 click 1
  wait_for "the main window's Record recorded nothing" more_files_than "$recordings" "$stopped"
  exit_program "$window" "$pid"
  local file
  while IFS= read -r -d '' file; do
    [ -s "$file" ] || fail "an empty recording: $file"
    case $(basename "$file") in
      [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\ [0-9][0-9]-[0-9][0-9]-[0-9][0-9]\ *Title.mp3) ;;
      *) fail "a recording named otherwise: $file" ;;
    esac
  done < <(find "$recordings" -type f -print0)
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3" "$4"
  exit 0
fi

prepare_installed_listening "$1" recording
on_virtual_display "$0" --inside-display "$program" "$work" "$sink"
echo "recording desktop: passed"
