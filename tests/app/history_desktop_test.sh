#!/usr/bin/env bash
# The title history, on the installed program under openbox with an XEmbed tray: a station of the
# local stream server changes its title every second; its titles reach the history database.
# After a restart that tunes nothing, "History" from the tray menu shows them, the search finds
# one, and "Play" tunes its station, which is heard; the main window's "History" opens the dialog
# again.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: history_desktop_test.sh <wavelark executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/desktop.sh"

wait_for() {
  local what=$1; shift
  for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}

# The titles the database holds for the station $2, newest first.
kept_titles() {
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
try:
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    for (title,) in db.execute("SELECT title FROM titles WHERE station = ? ORDER BY id DESC",
                               (sys.argv[2],)):
        print(title)
except sqlite3.Error:
    pass
PY
}

history_window() {
  xdotool search --onlyvisible --name '^History$' 2>/dev/null | head -1 || true
}

viewable() { xwininfo -id "$1" | grep -q IsViewable; }

inside_display() {
  local program=$1 work=$2 sink=$3 conf=$4
  local database="$HOME/.local/share/wavelark/history.sqlite"
  export PULSE_SINK=$sink
  openbox > "$work/wm.log" 2>&1 &
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    --SetDockType true --expand false > "$work/trayer.log" 2>&1 &
  sleep 1

  start_program "$program" "$work"
  wait_for "no titles reached the history" \
    eval 'kept_titles "$database" "Titles On Air" | grep -qx "Second Title"'
  wait_for "the main window was not shown" viewable "$main_window"
  exit_program "$main_window" "$program_pid"

  # Nothing tunes at the start now: what the dialog shows is what the first run kept.
  printf '[General]\nVolume=100\n' > "$conf"
  rm -f "$program/CurrentPlaying.log"
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window icon="" dialog=""
  wait_for "the main window was not shown" viewable "$window"
  wait_for "no icon in the tray" eval 'icon=$(icon_window); [ -n "$icon" ]'
  xdotool mousemove --window "$icon" 12 12 click 3
  sleep 0.5
  xdotool key h
  wait_for "History from the tray menu opened no dialog" \
    eval 'dialog=$(history_window); [ -n "$dialog" ]'
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  xdotool type --delay 20 "second ti"
  # The answers to the searches while typing come first; then into the titles, onto the first
  # row (the current one once the titles hold the focus), and Play.
  sleep 2
  xdotool key Tab space alt+p
  local tuned=no
  for _ in $(seq 50); do
    grep -q $'^RadiostationName=Titles On Air\r$' "$program/CurrentPlaying.log" 2>/dev/null &&
      tuned=yes && break
    sleep 0.1
  done
  [ "$tuned" = yes ] || fail "Play in the history did not tune the row's station"
  local playing=0
  for _ in $(seq 8); do
    playing=$(loudness "$sink" 1)
    louder_than "$playing" 0.05 && break
  done
  louder_than "$playing" 0.05 || fail "the station played from the history is not heard (RMS $playing)"
  xdotool key Escape
  wait_for "Escape did not close the History dialog" prints_nothing history_window

  # "History": 129 x 33 at 488, 320.
  xdotool mousemove --window "$window" 552 336 click 1
  wait_for "the main window's History opened no dialog" \
    eval 'dialog=$(history_window); [ -n "$dialog" ]'
  # The dialog opens over the window's buttons.
  xdotool windowfocus --sync "$dialog"
  xdotool key Escape
  wait_for "Escape did not close the History dialog" prints_nothing history_window
  exit_program "$window" "$pid"
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3" "$4" "$5"
  exit 0
fi

prepare_installed_listening "$1" history
on_virtual_display "$0" --inside-display "$program" "$work" "$sink" "$conf"
echo "history desktop: passed"
