#!/usr/bin/env bash
# The sleep timer of the installed program on the real clock: a timer of one minute, set through
# the tray menu's "Custom…" (a StatusNotifier panel on a session bus of its own), shows in the
# tray hint, fades the start-up channel out over its last 30 s and then stops the radio as the
# Stop button does: silence and a blanked log, with the program still running. The null sink is
# recorded throughout and measured around the moment the log was blanked.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: sleep_timer_desktop_test.sh <wavelark executable> <panel>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

sleep_dialog() {
  xdotool search --onlyvisible --name '^Sleep Timer$' 2>/dev/null | head -1 || true
}

log_blanked() { grep -q $'^RadiostationName=\r$' "$1/CurrentPlaying.log"; }

# RMS amplitude of the recording $1 over $3 seconds from second $2.
loudness_of() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim "$2" "$3" stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
}

inside_display() {
  local program=$1 work=$2 sink=$3 panel_program=$4
  export XDG_CONFIG_HOME=$work/config PULSE_SINK=$sink
  openbox > "$work/wm.log" 2>&1 &
  sleep 1
  start_panel "$panel_program"
  start_program "$program" "$work"
  local pid=$program_pid window=$main_window
  panel_expects "the icon did not register" "registered *"
  wait_until_heard "sleep timer" "$sink"

  record_sink "$sink" > "$work/heard.raw" &
  local recorder=$! recording_from
  recording_from=$(date +%s.%N)
  panel "click _Custom…"
  wait_until "Custom… did not open the dialog" prints_something sleep_dialog
  local dialog
  dialog=$(sleep_dialog)
  xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "1"
  xdotool key Return
  local set_at
  set_at=$(date +%s.%N)
  wait_until "OK did not close the dialog" prints_nothing sleep_dialog
  panel tooltip "tooltip Wavelark 2006 v.1.0 - Tone | Sleep in 1 min"

  for _ in $(seq 1000); do log_blanked "$program" && break; sleep 0.1; done
  local ended_at
  ended_at=$(date +%s.%N)
  log_blanked "$program" || fail "the radio was not stopped within 100 s of a one-minute timer"
  sleep 4
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  panel tooltip "tooltip Wavelark 2006 v.1.0"
  kill -0 "$pid" 2>/dev/null || fail "the program ended with the timer"

  local after_set end
  after_set=$(awk -v a="$ended_at" -v b="$set_at" 'BEGIN { printf "%.1f", a - b }')
  awk -v s="$after_set" 'BEGIN { exit !(s >= 59.5 && s <= 70) }' ||
    fail "the radio stopped $after_set s after a timer of one minute"
  # The end as an offset into the recording.
  end=$(awk -v a="$ended_at" -v b="$recording_from" 'BEGIN { printf "%.2f", a - b }')
  at() { awk -v e="$end" -v d="$1" 'BEGIN { printf "%.2f", e + d }'; }
  local first before early late after
  first=$(loudness_of "$work/heard.raw" "$(at -57)" 7)
  before=$(loudness_of "$work/heard.raw" "$(at -42)" 9)
  early=$(loudness_of "$work/heard.raw" "$(at -25)" 5)
  late=$(loudness_of "$work/heard.raw" "$(at -12)" 5)
  after=$(loudness_of "$work/heard.raw" "$(at 0.5)" 3)
  echo "RMS: first $first, 42-33 s before the end $before, 25-20 s $early, 12-7 s $late, after $after"
  louder_than "$before" 0.05 || fail "not heard before the fade (RMS $before)"
  louder_than "$before" "$(awk -v f="$first" 'BEGIN { print f * 0.8 }')" ||
    fail "the sound fell before the last 30 s (RMS $first, then $before)"
  louder_than "$(awk -v b="$before" 'BEGIN { print b * 0.85 }')" "$early" ||
    fail "the sound did not fall in the fade (RMS $before, then $early)"
  louder_than "$(awk -v e="$early" 'BEGIN { print e * 0.5 }')" "$late" ||
    fail "the sound did not go on falling (RMS $early, then $late)"
  louder_than 0.001 "$after" || fail "still heard after the end (RMS $after)"

  exit_program "$window" "$pid"
  kill "$panel_pid"
}

run_inside_display_if_asked "$@"

panel_program=$2
prepare_listening "$1" sleep_timer
on_virtual_display dbus-run-session -- \
  "$0" --inside-display "$program" "$work" "$sink" "$panel_program"
echo "sleep timer desktop: passed"
