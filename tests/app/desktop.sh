# Shared by the tests that run the program on a virtual display; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program of folder $1 with its output in $2/out.log and waits for its main window.
# Sets program_pid and main_window.
start_program() {
  local program=$1 work=$2
  unset QT_QPA_PLATFORM
  "$program/wavelark" > "$work/out.log" 2>&1 &
  program_pid=$!
  main_window=""
  for _ in $(seq 100); do
    main_window=$(xdotool search --name '^Quillmoor - Wavelark 2006 v\.1\.0$' 2>/dev/null | head -1) || true
    [ -n "$main_window" ] && return
    sleep 0.1
  done
  fail "no main window appeared"
}
