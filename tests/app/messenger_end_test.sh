#!/usr/bin/env bash
# The end of the installed program with messenger windows on the session bus. Receivers that
# never answer hold nothing up: once Exit or SIGTERM comes, the sound stops within a second and
# the media-player name goes at once, the program ends within its bound of a few seconds, and a
# second SIGTERM ends it at once. Slow receivers get every message in order, the withdrawal last.
# Needs a sound server (scripts/with-sound-server.sh); skips without one.
# Usage: messenger_end_test.sh <wavelark executable> <copy_data_receiver executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# The wait for the last messages, and what a process may need besides to end: a sanitizer
# build checks for leaks on the way out, which takes seconds of its own.
end_bound_ms=3000
exit_slack_ms=$([ -n "${ASAN_OPTIONS:-}" ] && echo 10000 || echo 3000)

now_ms() { date +%s%3N; }

# Sleeps until $2 ms after the time $1.
sleep_until() {
  local left=$(($1 + $2 - $(now_ms)))
  [ "$left" -le 0 ] || sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
}

mpris_owned() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.mpris.MediaPlayer2.wavelark | grep -q true
}

# Starts $2 receivers named <prefix $4><n> that answer after $3 ms (or never), logging to $5.
start_receivers() {
  local ready=$work/ready.$4
  rm -f "$ready"
  "$receiver" "$2" "$3" "$5" "$4" > "$ready" &
  receiver_pids+=($!)
  for _ in $(seq 100); do grep -q ready "$ready" 2>/dev/null && return; sleep 0.05; done
  fail "$1: the receivers did not start"
}

stop_receivers() {
  local pid
  for pid in "${receiver_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  receiver_pids=()
}

# Ends the program the way $2 says: the Exit button or a signal.
request_end() {
  case $2 in
    Exit) xdotool mousemove --window "$main_window" 80 280 click 1 ;;
    *) kill -s "$2" "$program_pid" ;;
  esac
}

# Waits up to $2 ms for the program to end; prints how long it took.
wait_for_end() {
  local since=$1 bound=$2
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $(($(now_ms) - since)) -le "$bound" ] || return 1
    sleep 0.05
  done
  echo $(($(now_ms) - since))
}

# Ten receivers that never answer, then the end by $1.
hung_receivers() {
  local way=$1 case="ten silent receivers, $1"
  start_receivers "$case" 10 never h "$work/hung.log"
  start_program "$program" "$work"
  wait_until_heard "$case" "$sink"
  local asked
  asked=$(now_ms)
  request_end "$case" "$way"
  while mpris_owned; do
    [ $(($(now_ms) - asked)) -le 1000 ] || fail "$case: the media-player name is still owned"
    sleep 0.05
  done
  local named=$(($(now_ms) - asked))
  sleep_until "$asked" 1000
  kill -0 "$program_pid" 2>/dev/null || fail "$case: ended before the sound could be checked"
  local rms
  rms=$(loudness "$sink" 1)
  louder_than 0.001 "$rms" || fail "$case: still heard a second after the end (RMS $rms)"
  local took
  took=$(wait_for_end "$asked" $((end_bound_ms + exit_slack_ms))) ||
    fail "$case: still running $((end_bound_ms + exit_slack_ms)) ms after the end was asked"
  local status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "$case: the program ended with status $status"
  echo "$case: name gone after $named ms, program ended after $took ms"
  stop_receivers
}

# Ten receivers that never answer; a second SIGTERM while the program waits for them ends it.
second_signal() {
  local case="ten silent receivers, SIGTERM twice"
  start_receivers "$case" 10 never h "$work/hung.log"
  start_program "$program" "$work"
  wait_until_heard "$case" "$sink"
  kill -TERM "$program_pid"
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || fail "$case: ended before the second signal"
  local second took
  second=$(now_ms)
  kill -TERM "$program_pid"
  took=$(wait_for_end "$second" 1000) || fail "$case: the second SIGTERM did not end the program"
  wait "$program_pid" 2>/dev/null || true
  echo "$case: ended $took ms after the second signal"
  stop_receivers
}

# The start message, the start-up channel's announcement, the withdrawal at the end.
expected_messages() {
  cat <<'EOF'
\0Music\01\0{0}\0\0\0\0WMContentID
\0Music\01\0{0} - {1}\0Quillmoor Wavelark\0Tone\0Tone\0WMContentID
\0Music\00\0{0} - {1}\0\0\0\0WMContentID
EOF
}

# A receiver that answers in 0.6 s and a quick one; the end comes right after the start-up
# channel was tuned. Both get every message, in order.
slow_receiver() {
  local way=$1 case="slow receiver, $1"
  rm -f "$work/slow.log" "$work/quick.log"
  start_receivers "$case" 1 600 s "$work/slow.log"
  start_receivers "$case" 1 0 q "$work/quick.log"
  start_program "$program" "$work"
  sleep 0.2
  local asked took
  asked=$(now_ms)
  request_end "$case" "$way"
  took=$(wait_for_end "$asked" $((end_bound_ms + exit_slack_ms))) ||
    fail "$case: still running $((end_bound_ms + exit_slack_ms)) ms after the end was asked"
  wait "$program_pid" || fail "$case: the program ended with status $?"
  for log in slow:s1 quick:q1; do
    expected_messages | sed "s/^/${log#*:} /" > "$work/expected"
    diff "$work/expected" "$work/${log%%:*}.log" > "$work/diff" ||
      fail "$case: the ${log%%:*} receiver got:$(printf '\n'; cat "$work/diff")"
  done
  echo "$case: program ended after $took ms with every message delivered"
  stop_receivers
}

inside_display() {
  program=$1 work=$2 sink=$3 receiver=$4
  receiver_pids=()
  trap stop_receivers EXIT
  export XDG_CONFIG_HOME=$work/config PULSE_SINK=$sink
  for way in Exit TERM; do hung_receivers "$way"; done
  second_signal
  for way in Exit TERM; do slow_receiver "$way"; done
}

run_inside_display_if_asked "$@"

prepare_listening "$1" messenger_end 'MSN%20Song%20Informations=True'

# A session bus of its own: the receivers and the media-player name are the test's alone.
on_virtual_display dbus-run-session -- \
  "$0" --inside-display "$program" "$work" "$sink" "$2"
echo "messenger end: passed"
