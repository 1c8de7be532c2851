#!/usr/bin/env bash
# Runs a command with a PulseAudio server to play into: the one that answers already, or a
# private daemon with a null sink that is stopped afterwards. Used for tests and benchmarks on
# machines without a desktop session or a sound card.
# Usage: scripts/with-sound-server.sh <command> [args...]
set -euo pipefail
source "$(dirname "$0")/../tests/support/local_services.sh"
[ $# -gt 0 ] || { echo "usage: $0 <command> [args...]" >&2; exit 2; }

if [ -n "${PULSE_SERVER:-}" ] && pactl info >/dev/null 2>&1; then
  exec "$@"
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
export PULSE_SERVER=unix:$runtime/pulse/native
mkdir -p "$runtime/pulse"

# HOME only for the daemon: it keeps the user's own PulseAudio state out of reach.
HOME=$runtime pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit --realtime=no \
  --high-priority=no -n \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native" \
  --load="module-null-sink $(null_sink_arguments wavelark_null)" \
  --log-target=stderr --log-level=error 2>"$runtime/pulseaudio.log" &
daemon=$!

stop_daemon() {
  kill "$daemon" 2>/dev/null || true
  wait "$daemon" 2>/dev/null || true
  rm -rf "$runtime"
}
trap stop_daemon EXIT

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$daemon" 2>/dev/null || { cat "$runtime/pulseaudio.log" >&2; exit 1; }
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; exit 1; }
pactl set-default-sink wavelark_null

set +e
"$@"
status=$?
set -e
exit $status
