#!/usr/bin/env bash
# Plays $WAVELARK_BENCH_URL with the whole program, for run.sh: a program folder with one
# station that is the start-up channel, so the stream plays from the program's start with all
# its work running (status line, play clock and now-playing log).
# Usage: bench/playback/run.sh -- bench/playback/program.sh <wavelark executable>
set -euo pipefail
work=$(mktemp -d)
mkdir -p "$work/program" "$work/config/Quillmoor"
cp "$1" "$work/program/wavelark"
printf '[Wavelark]\r\nName=Bench\r\nLowURL=%s\r\nHighURL=%s\r\n' "$WAVELARK_BENCH_URL" \
  "$WAVELARK_BENCH_URL" > "$work/program/Bench.station"
printf '[General]\nStartup%%20Channel=Bench\nVolume=100\n' > "$work/config/Quillmoor/Wavelark.conf"
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
# The program runs as a child, so the folder can go once it has ended; the caller's time
# measurement includes waited children.
"$work/program/wavelark" & program=$!
trap 'kill "$program" 2>/dev/null' TERM INT
wait "$program" || true
wait "$program" 2>/dev/null || true
rm -rf "$work"
