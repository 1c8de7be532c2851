# What the shell tests and the benchmarks play against: the Python test servers of tests/tools
# and PulseAudio null sinks with their recordings. Sourced, not run.

local_services_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tools" && pwd)

# Starts tests/tools/$1 with the rest as its arguments; once it listens, sets server_pid and
# server_port. exec: the coprocess is the server itself, so killing server_pid ends it.
start_test_server() {
  local script=$1 word
  shift
  coproc SERVER { exec python3 "$local_services_tools/$script" "$@"; }
  server_pid=$SERVER_PID
  read -r word server_port <&"${SERVER[0]}" || true
  [ "$word" = PORT ] || { echo "FAIL: $script did not start" >&2; exit 1; }
}

stop_test_server() {
  [ -z "${server_pid:-}" ] || kill "$server_pid" 2>/dev/null || true
}

# The module arguments of a null sink named $1, and parec's for a recording of it: in small
# pieces, as PipeWire otherwise hands a recording on in pieces of two seconds.
null_sink_arguments() { echo "sink_name=$1 rate=44100 channels=2"; }
recording_format=(--format=s16le --rate=44100 --channels=2 --latency-msec=50)

# Loads a null sink named $1 on the running sound server and prints its module's number.
load_null_sink() {
  pactl load-module module-null-sink $(null_sink_arguments "$1")
}

# Records the monitor of sink $1 to standard output, with parec's further arguments after it.
# exec: started in the background, the function's shell becomes parec, so its PID is the
# recorder's.
record_sink() {
  local sink=$1
  shift
  exec parec --device="$sink.monitor" "${recording_format[@]}" "$@" 2>/dev/null
}

# Root-mean-square amplitude of what sink $1 plays over the next $2 seconds.
loudness() {
  local sink=$1 seconds=$2 raw
  raw=$(mktemp)
  timeout "$seconds" parec --device="$sink.monitor" "${recording_format[@]}" > "$raw" 2>/dev/null ||
    true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
  rm -f "$raw"
}

louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
