#!/usr/bin/env bash
# The installed program on desktops with a tray, under a real window manager:
#   openbox    openbox with trayer, an XEmbed tray that starts after the program, ends and
#              starts again
#   icewm      icewm with its own XEmbed tray
#   status-notifier <panel>   openbox with a StatusNotifier panel on a session bus of its own:
#              one that never answers at start, one that starts after the program
# In each, a window that waits minimized goes into the tray that appears, the tray opens the
# window (a double click on an XEmbed icon, a click, Activate, on a StatusNotifier panel), the
# tray keeps working while the Options dialog is open: minimizing the window sends it to the
# tray, and the tray brings it back with the dialog in front, after which the window answers
# clicks again; Exit from the tray ends the program with the now-playing log reset.
# Usage: tray_desktop_test.sh <wavelark executable> openbox|icewm|status-notifier [<panel>]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# Normal (shown), Iconic (minimized on the taskbar), or nothing (hidden, in the tray).
window_state() {
  xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'
}

# The window manager may place a window that comes back before the program moves it to its
# former place: a click waits until it stays put.
settled() {
  local before
  before=$(xdotool getwindowgeometry "$1")
  sleep 0.2
  [ "$(xdotool getwindowgeometry "$1")" = "$before" ]
}

in_state() { [ "$(window_state "$1")" = "$2" ]; }
in_tray() { ! in_state "$1" Normal && ! in_state "$1" Iconic; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
stored_volume() { grep -qx "Volume=$1" "$XDG_CONFIG_HOME/Quillmoor/Wavelark.conf"; }

options_window() {
  xdotool search --onlyvisible --name '^Options$' 2>/dev/null | head -1 || true
}

# Opens the Options dialog with its button (129 x 33 at 16, 120) and sets options_window.
open_options() {
  xdotool mousemove --window "$main_window" 80 136 click 1
  wait_until "the Options dialog did not open" prints_something options_window
  options=$(options_window)
}

# Closes the Options dialog with its Cancel button (129 x 33 at 304, 468).
cancel_options() {
  xdotool mousemove --window "$options" 368 484 click 1
  wait_until "Cancel did not close the Options dialog" prints_nothing options_window
}

# The window with the dialog open goes to the tray; $1 brings them back, the dialog in front.
minimize_with_dialog_and_open() {
  xdotool windowminimize "$main_window"
  wait_until "the window did not go to the tray with the dialog open" in_tray "$main_window"
  "$@"
  wait_until "the window did not come back with the dialog" in_state "$main_window" Normal
  wait_until "the dialog did not come back" prints_something options_window
  wait_until "the dialog did not come to the front" active "$options"
  wait_until "the dialog did not settle" settled "$options"
  wait_until "the window did not settle" settled "$main_window"
}

start_trayer() {
  trayer --edge top --align left --widthtype pixel --width 120 --heighttype pixel --height 24 \
    --SetDockType true --expand false >> "$1/trayer.log" 2>&1 &
  tray_pid=$!
}

# Right click on the XEmbed icon, then the menu item of these access keys.
xembed_menu() {
  xdotool mousemove --window "$icon" 12 12 click 3
  sleep 0.5
  xdotool key "$@"
}

xembed_double_click() {
  xdotool mousemove --window "$icon" 12 12 click --repeat 2 --delay 100 1
}

xembed_desktop() {
  local wm=$1 program=$2 work=$3
  if [ "$wm" = icewm ]; then
    icewm > "$work/wm.log" 2>&1 &
  else
    openbox > "$work/wm.log" 2>&1 &
  fi
  sleep 1
  start_program "$program" "$work"
  local pid=$program_pid
  if [ "$wm" = openbox ]; then
    wait_until "with no tray the window did not wait on the taskbar" in_state "$main_window" Iconic
    start_trayer "$work"
  fi
  wait_until "the window did not go into the tray" in_tray "$main_window"
  wait_until "no icon in the tray" prints_something icon_window
  icon=$(icon_window)
  xembed_menu o
  wait_until "Open Window did not bring the window back" in_state "$main_window" Normal
  wait_until "Open Window did not bring the window to the front" active "$main_window"
  wait_until "the window did not settle" settled "$main_window"

  open_options
  xembed_menu v 1
  wait_until "the tray menu did not set the volume with the dialog open" stored_volume 100
  minimize_with_dialog_and_open xembed_double_click
  cancel_options
  open_options
  cancel_options

  xdotool windowminimize "$main_window"
  wait_until "the window did not go to the tray" in_tray "$main_window"
  if [ "$wm" = openbox ]; then
    kill "$tray_pid"
    wait_until "the window did not wait on the taskbar once the tray had ended" \
      in_state "$main_window" Iconic
    start_trayer "$work"
    wait_until "the window did not go into the tray that started again" in_tray "$main_window"
    wait_until "no icon in the tray that started again" prints_something icon_window
    icon=$(icon_window)
  fi
  # The key goes to the menu only once it shows, which a slow build may not do within the
  # half second xembed_menu gives it: the menu is opened again then.
  for _ in 1 2 3; do
    xembed_menu e
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null || break
    xdotool key Escape
  done
  kill -0 "$pid" 2>/dev/null && fail "Exit from the tray menu did not end the program"
  in_tray "$main_window" || fail "the window showed on the way out"
  wait "$pid" || fail "the program ended with status $?"
}

mpris_player_there() { playerctl -l 2>/dev/null | grep -qx wavelark; }

status_notifier_desktop() {
  local panel_program=$1 program=$2 work=$3
  openbox > "$work/wm.log" 2>&1 &
  sleep 1

  # A panel that never answers: the program starts as without a tray, and takes the tray once
  # the panel answers.
  start_panel "$panel_program"
  kill -STOP "$panel_pid"
  start_program "$program" "$work"
  wait_until "no media player on the bus while the panel keeps silent" mpris_player_there
  wait_until "with a silent panel the window did not wait on the taskbar" in_state "$main_window" Iconic
  kill -CONT "$panel_pid"
  panel_expects "the icon did not register once the panel answered" "registered *"
  wait_until "the window did not go into the tray once the panel answered" in_tray "$main_window"
  panel activate
  wait_until "Activate did not bring the window back" in_state "$main_window" Normal
  wait_until "Activate did not bring the window to the front" active "$main_window"
  wait_until "the window did not settle" settled "$main_window"
  exit_program "$main_window" "$program_pid"
  kill "$panel_pid"
  wait "$panel_pid" 2>/dev/null || true

  # A panel that starts after the program.
  start_program "$program" "$work"
  local pid=$program_pid
  wait_until "with no tray the window did not wait on the taskbar" in_state "$main_window" Iconic
  start_panel "$panel_program"
  panel_expects "the icon did not register with a panel that started later" "registered *"
  wait_until "the window did not go into the tray that appeared" in_tray "$main_window"
  panel title "title Wavelark"
  panel activate
  wait_until "Activate did not bring the window back" in_state "$main_window" Normal
  wait_until "Activate did not bring the window to the front" active "$main_window"
  wait_until "the window did not settle" settled "$main_window"
  open_options
  minimize_with_dialog_and_open panel activate
  cancel_options
  panel "click _Exit"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Exit from the panel's menu did not end the program"
  wait "$pid" || fail "the program ended with status $?"
  kill "$panel_pid"
}

if [ "${1:-}" = --inside-display ]; then
  export XDG_CONFIG_HOME="$4/config"
  if [ "$2" = status-notifier ]; then
    status_notifier_desktop "$5" "$3" "$4"
  else
    xembed_desktop "$2" "$3" "$4"
  fi
  exit 0
fi

executable=$1 desktop=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$work/program"
mkdir -p "$program" "$work/config/Quillmoor"
cp "$executable" "$program/wavelark"
printf '[Wavelark]\r\nName=Local Jazz\r\nHighURL=http://127.0.0.1:9/high\r\n' > "$program/Local Jazz.station"
printf '[General]\nStartup%%20Channel=Local Jazz\nStart%%20Minimized=True\n' > "$work/config/Quillmoor/Wavelark.conf"
on_virtual_display dbus-run-session -- \
  "$0" --inside-display "$desktop" "$program" "$work" "${3:-}"
printf '[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n' > "$work/blank.log"
cmp -s "$work/blank.log" "$program/CurrentPlaying.log" || fail "the log was not reset on exit"
echo "tray desktop ($desktop): passed"
