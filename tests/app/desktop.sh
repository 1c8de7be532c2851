# Shared by the tests that run the program on a virtual display; sourced, not run.

# Shows the program's own output too: a sanitizer report, for one, is only there.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "${program_log:-}" ]; then
    echo "--- program output:" >&2
    cat "$program_log" >&2
  fi
  exit 1
}

# Starts the program of folder $1 with its output in $2/out.log and waits for its main window.
# Sets program_pid and main_window.
start_program() {
  local program=$1 work=$2
  unset QT_QPA_PLATFORM
  program_log=$work/out.log
  "$program/wavelark" > "$program_log" 2>&1 &
  program_pid=$!
  main_window=""
  for _ in $(seq 100); do
    main_window=$(xdotool search --name '^Quillmoor - Wavelark 2006 v\.1\.0$' 2>/dev/null | head -1) || true
    [ -n "$main_window" ] && return
    sleep 0.1
  done
  fail "no main window appeared"
}

# Ends the program of window $1 and process $2 with its Exit button (129 x 33 at 16, 264) and
# fails unless it ends with status 0; a sanitizer build checks for leaks on the way out.
exit_program() {
  local window=$1 pid=$2 status=0
  xdotool mousemove --window "$window" 80 280 click 1
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# Root-mean-square amplitude of what the sink plays over the next $2 seconds.
loudness() {
  local sink=$1 seconds=$2 raw
  raw=$(mktemp)
  timeout "$seconds" parec --device="$sink.monitor" --format=s16le --rate=44100 --channels=2 \
    > "$raw" 2>/dev/null || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
  rm -f "$raw"
}

louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
