#!/usr/bin/env bash
# Playback figures of a player command against gst-launch-1.0's playbin, on the same local
# stream (tests/tools/stream_server.py, MP3 128 kb/s with ICY titles) into the same null sink,
# in the same run:
#   1. time from start to the first sound reaching the sink (median of --runs runs),
#   2. CPU seconds over --seconds of playback,
#   3. context switches of the whole process over that time,
#   4. wake-ups of the main thread per second (its voluntary context switches),
#   5. peak resident memory.
# Usage: bench/playback/run.sh [--build DIR] [--runs N] [--seconds S] [--port P] [-- COMMAND...]
# COMMAND defaults to DIR/bench/playback/wavelark_play_bench {url}; "{url}" in it (and the
# variable WAVELARK_BENCH_URL) is the stream's address. It must play until it is terminated.
# Without PULSE_SERVER it runs itself under scripts/with-sound-server.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
runs=5
seconds=60
port=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
if [ $# -gt 0 ]; then candidate=("$@"); else
  candidate=("$build/bench/playback/wavelark_play_bench" "{url}" 100000)
fi
if [ -z "${PULSE_SERVER:-}" ]; then
  exec "$root/scripts/with-sound-server.sh" "$0" --build "$build" --runs "$runs" \
    --seconds "$seconds" --port "$port" -- "${candidate[@]}"
fi

work=$(mktemp -d)
sink=wavelark_bench_$$
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${module:-}" ] && pactl unload-module "$module" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server lives as long as its standard input stays open: a coprocess keeps it so.
coproc SERVER { python3 "$root/tests/tools/stream_server.py" --port "$port"; }
pids+=("$SERVER_PID")
read -r _ port <&"${SERVER[0]}"
export WAVELARK_BENCH_URL=http://127.0.0.1:$port/tone.mp3

module=$(pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=2)
export PULSE_SINK=$sink
record() {
  parec --device="$sink.monitor" --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
    2>/dev/null
}
# A new null sink renders its first seconds in one block; a low-latency reader kept for the
# whole run makes its monitor follow at once.
record > "$work/keeper.raw" & pids+=($!)
until [ -s "$work/keeper.raw" ]; do sleep 0.1; done

expand() { local arg; for arg in "$@"; do printf '%s\0' "${arg//\{url\}/$WAVELARK_BENCH_URL}"; done; }
mapfile -d '' reference < <(expand gst-launch-1.0 -q playbin "uri={url}")
mapfile -d '' measured < <(expand "${candidate[@]}")

# Milliseconds from the command's start to the first sound in the sink's monitor. Both ends are
# read off the same recording, so the recorder's own delay cancels out.
first_sound_ms() {
  local recording=$work/onset.raw start_bytes player
  record > "$recording" & local recorder=$!
  until [ -s "$recording" ]; do sleep 0.01; done
  start_bytes=$(stat -c %s "$recording")
  "$@" >/dev/null 2>&1 & player=$!
  sleep 4
  kill "$player"; wait "$player" 2>/dev/null || true
  kill "$recorder"; wait "$recorder" 2>/dev/null || true
  python3 - "$recording" "$start_bytes" <<'PY'
import array, sys
data = open(sys.argv[1], "rb").read()[int(sys.argv[2]) // 4 * 4:]
samples = array.array("h", data)
loud = next((i for i, s in enumerate(samples) if abs(s) > 300), None)
print(-1 if loud is None else round(loud / 2 / 44.1))
PY
}

# The process that really plays: a wrapper script's last descendant.
player_process() {
  local pid=$1 child
  while child=$(pgrep -P "$pid" | tail -n 1) && [ -n "$child" ]; do pid=$child; done
  echo "$pid"
}

main_thread_switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }

# "cpu-seconds peak-KiB context-switches main-thread-wakeups-per-second" of the command over
# the playing time; the main thread is counted from the 2nd second to the last.
cpu_and_memory() {
  /usr/bin/time -f "%U %S %M %w %c" -o "$work/time.txt" timeout -s TERM "$seconds" "$@" \
    >/dev/null 2>&1 &
  local runner=$! player before after
  sleep 2
  player=$(player_process "$runner")
  before=$(main_thread_switches "$player")
  sleep $((seconds - 3))
  after=$(main_thread_switches "$player")
  wait "$runner" || true
  tail -n 1 "$work/time.txt" | awk -v wakeups=$(((after - before) / (seconds - 3))) \
    '{ printf "%.2f %d %d %d\n", $1 + $2, $3, $4 + $5, wakeups }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo "stream: $WAVELARK_BENCH_URL"
echo "reference: ${reference[*]}"
echo "measured:  ${measured[*]}"
ref_onsets=() our_onsets=()
for run in $(seq "$runs"); do
  ref_onsets+=("$(first_sound_ms "${reference[@]}")")
  our_onsets+=("$(first_sound_ms "${measured[@]}")")
  echo "run $run: first sound after ${ref_onsets[-1]} ms (reference), ${our_onsets[-1]} ms (measured)"
done
ref_onset=$(printf '%s\n' "${ref_onsets[@]}" | median)
our_onset=$(printf '%s\n' "${our_onsets[@]}" | median)

read -r ref_cpu ref_rss ref_switches ref_wakeups < <(cpu_and_memory "${reference[@]}")
read -r our_cpu our_rss our_switches our_wakeups < <(cpu_and_memory "${measured[@]}")

printf '\n%-34s %12s %12s %8s\n' "" reference measured ratio
printf '%-34s %12s %12s %8s\n' "first sound, median ms" "$ref_onset" "$our_onset" \
  "$(ratio "$our_onset" "$ref_onset")"
printf '%-34s %12s %12s %8s\n' "CPU seconds over ${seconds} s" "$ref_cpu" "$our_cpu" \
  "$(ratio "$our_cpu" "$ref_cpu")"
printf '%-34s %12s %12s %8s\n' "context switches over ${seconds} s" "$ref_switches" \
  "$our_switches" "$(ratio "$our_switches" "$ref_switches")"
printf '%-34s %12s %12s %8s\n' "main thread wake-ups per second" "$ref_wakeups" "$our_wakeups" \
  "$(ratio "$our_wakeups" "$ref_wakeups")"
printf '%-34s %12s %12s %8s\n' "peak RSS, MiB" "$((ref_rss / 1024))" "$((our_rss / 1024))" \
  "$(ratio "$our_rss" "$ref_rss")"
