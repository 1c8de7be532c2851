#!/usr/bin/env bash
# Playback figures of a player command against gst-launch-1.0's playbin at its default sink, on
# the same local stream (tests/tools/stream_server.py, MP3 128 kb/s with ICY titles, a 64 KiB
# burst and then real time) into the same null sink, the two alternating in each round, for each
# pacing of the stream's writes (see the server's --pacing): whole ICY intervals, TCP segments of
# --segment-bytes at the real rate, and small writes on a 50 ms timer:
#   - time from start to the first sound reaching the sink,
#   - CPU seconds over the first --seconds, and the steady CPU from the 5th second on,
#   - wake-ups per second (voluntary context switches) of the whole process and of each thread,
#     from the 5th second on, and the number of threads,
#   - peak resident memory,
#   - gaps of 60 ms or more in 12 s of playing, from a second after the first sound,
# and, for the program's player (wavelark_play_bench), the time until a volume change and a Stop
# are heard at the sink's monitor. Each figure is the median over the rounds; the wake-ups of
# each pacing are compared in a last table.
# With --reference-sink program the reference's sink is asked for what the program asks of
# pulsesink (a second held, a fifth of one per period): the floor the sink sets, so what is left
# of the ratio is the rest of the program's work.
# With --record the two compared are the program's player alone (the reference) and the same
# player recording what it plays into a scratch folder (measured), as Record does: the CPU
# ratio is recording's cost.
# Usage: bench/playback/run.sh [--build DIR] [--rounds N] [--seconds S] [--port P]
#          [--pacing interval|segments|ticks|all] [--segment-bytes B] [--record]
#          [--reference-sink default|program] [-- COMMAND...]
# COMMAND defaults to DIR/bench/playback/wavelark_play_bench {url}; "{url}" in it (and the
# variable WAVELARK_BENCH_URL) is the stream's address. It must play until it is terminated.
# Without PULSE_SERVER it runs itself under scripts/with-sound-server.sh, on PipeWire with
# WAVELARK_SOUND_SERVER=pipewire.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/bench/playback
source "$root/tests/support/local_services.sh"
build=$root/build
rounds=3
seconds=20
steady_from=5
port=0
pacing=all
segment_bytes=1448
recording=
reference_sink=default
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --pacing) pacing=$2; shift 2 ;;
    --segment-bytes) segment_bytes=$2; shift 2 ;;
    --record) recording=--record; shift ;;
    --reference-sink) reference_sink=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
# The gaps are looked for in 12 s from a second after the first sound.
[ "$seconds" -ge 15 ] || { echo "--seconds must be 15 or more" >&2; exit 2; }
case $reference_sink in
  default) reference_player=(gst-launch-1.0 -q playbin "uri={url}") ;;
  program) reference_player=(gst-launch-1.0 -q playbin "uri={url}"
    'audio-sink="pulsesink buffer-time=1000000 latency-time=200000"') ;;
  *) echo "unknown reference sink $reference_sink" >&2; exit 2 ;;
esac
case $pacing in
  all) pacings=(interval segments ticks) ;;
  interval | segments | ticks) pacings=("$pacing") ;;
  *) echo "unknown pacing $pacing" >&2; exit 2 ;;
esac
driver=$build/bench/playback/wavelark_play_bench
if [ $# -gt 0 ]; then candidate=("$@"); else candidate=("$driver" "{url}" 100000); fi
if [ -z "${PULSE_SERVER:-}" ]; then
  exec "$root/scripts/with-sound-server.sh" "$0" --build "$build" --rounds "$rounds" \
    --seconds "$seconds" --port "$port" --pacing "$pacing" --segment-bytes "$segment_bytes" \
    --reference-sink "$reference_sink" $recording -- "${candidate[@]}"
fi

work=$(mktemp -d)
sink=wavelark_bench_$$
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_test_server
  [ -n "${module:-}" ] && pactl unload-module "$module" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

module=$(load_null_sink "$sink")
export PULSE_SINK=$sink
record() { record_sink "$sink" --latency-msec=20; }
# A new null sink renders its first seconds in one block; a low-latency reader kept for the
# whole run makes its monitor follow at once.
record > "$work/keeper.raw" & pids+=($!)
until [ -s "$work/keeper.raw" ]; do sleep 0.1; done

expand() { local arg; for arg in "$@"; do printf '%s\0' "${arg//\{url\}/$WAVELARK_BENCH_URL}"; done; }

# Starts recording the sink's monitor into $1; the recorder's PID goes to $recorder once the
# recording has begun.
start_recording() {
  record > "$1" & recorder=$!
  until [ -s "$1" ]; do sleep 0.01; done
}
stop_recording() { kill "$recorder"; wait "$recorder" 2>/dev/null || true; }
size_of() { stat -c %s "$1"; }

# The process that really plays: a wrapper script's last descendant.
player_process() {
  local pid=$1 child
  while child=$(pgrep -P "$pid" | tail -n 1) && [ -n "$child" ]; do pid=$child; done
  echo "$pid"
}

# One run of a command for --seconds: its figures as JSON into $1. The first sound is read off
# the same recording the command's start is marked in, so the recorder's delay cancels out.
measure_run() {
  local out=$1 recording=$work/run.raw start runner player
  shift
  start_recording "$recording"
  start=$(size_of "$recording")
  "$@" >/dev/null 2>&1 & runner=$!
  sleep "$steady_from"
  player=$(player_process "$runner")
  python3 "$here/analyse.py" snapshot "$player" > "$work/before.json"
  sleep $((seconds - steady_from))
  python3 "$here/analyse.py" snapshot "$player" > "$work/after.json"
  kill "$runner"; wait "$runner" 2>/dev/null || true
  stop_recording
  python3 "$here/analyse.py" run "$recording" "$start" "$work/before.json" "$work/after.json" \
    $((seconds - steady_from)) > "$out"
}

# The program's player takes a volume change and a Stop while the sink's monitor is recorded;
# each line of $1 says how long each took to be heard.
measure_responses() {
  local out=$1 recording=$work/responses.raw commands=$work/commands player down up stop
  rm -f "$commands"; mkfifo "$commands"
  start_recording "$recording"
  "$driver" --commands "$WAVELARK_BENCH_URL" 100000 < "$commands" >/dev/null 2>&1 & player=$!
  exec 3> "$commands"
  echo "volume 100" >&3
  sleep 3
  down=$(size_of "$recording"); echo "volume 0" >&3; sleep 1
  up=$(size_of "$recording"); echo "volume 100" >&3; sleep 1
  stop=$(size_of "$recording"); echo "stop" >&3; sleep 1
  exec 3>&-
  kill "$player"; wait "$player" 2>/dev/null || true
  stop_recording
  {
    echo "volume-100-to-0 $(python3 "$here/analyse.py" settle "$recording" "$down" "$up" silent)"
    echo "volume-0-to-100 $(python3 "$here/analyse.py" settle "$recording" "$up" "$stop" sound)"
    echo "stop $(python3 "$here/analyse.py" settle "$recording" "$stop" 0 silent)"
  } >> "$out"
}

# One pacing's rounds, with a server of that pacing, into $1.
measure_pacing() {
  local results=$1 pacing=$2 round who order
  start_test_server stream_server.py --port "$port" --pacing "$pacing" \
    --segment-bytes "$segment_bytes"
  export WAVELARK_BENCH_URL=http://127.0.0.1:$server_port/tone.mp3
  if [ -n "$recording" ]; then
    mapfile -d '' reference < <(expand "$driver" "{url}" 100000)
    mapfile -d '' measured < <(expand "$driver" --record "$work/recorded" "{url}" 100000)
  else
    mapfile -d '' reference < <(expand "${reference_player[@]}")
    mapfile -d '' measured < <(expand "${candidate[@]}")
  fi
  echo "pacing:    $(pacing_label "$pacing")"
  echo "stream:    $WAVELARK_BENCH_URL"
  echo "reference: ${reference[*]}"
  echo "measured:  ${measured[*]}"
  mkdir -p "$results"
  for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then order=(reference measured); else order=(measured reference); fi
    for who in "${order[@]}"; do
      if [ "$who" = reference ]; then
        measure_run "$results/reference.$round.json" "${reference[@]}"
      else
        measure_run "$results/measured.$round.json" "${measured[@]}"
      fi
    done
    [ -x "$driver" ] && measure_responses "$results/responses.txt"
    echo "round $round of $rounds done"
  done
  stop_test_server
  wait "$server_pid" 2>/dev/null || true
}

pacing_label() {
  case $1 in
    interval) echo "interval: one write per ICY interval" ;;
    segments) echo "segments: $segment_bytes-byte writes at the real rate, TCP_NODELAY" ;;
    ticks) echo "ticks: the sound of each 50 ms in one write" ;;
  esac
}

labelled=()
for each in "${pacings[@]}"; do
  measure_pacing "$work/results.$each" "$each"
  labelled+=("$(pacing_label "$each")" "$work/results.$each")
done
for each in "${pacings[@]}"; do
  echo
  echo "=== pacing $(pacing_label "$each")"
  BENCH_SECONDS=$seconds python3 "$here/analyse.py" summary "$work/results.$each"
done
[ ${#pacings[@]} -eq 1 ] || python3 "$here/analyse.py" pacings "${labelled[@]}"
