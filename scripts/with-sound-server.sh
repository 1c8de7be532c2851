#!/usr/bin/env bash
# Runs a command with a PulseAudio server to play into: the one that answers already, or a
# private one with a null sink as the default sink, stopped afterwards. Used for tests and
# benchmarks on machines without a desktop session or a sound card. WAVELARK_SOUND_SERVER
# chooses the private server: pulseaudio (the default) or pipewire (PipeWire with its
# PulseAudio server and WirePlumber, which most desktops run now).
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

daemons=()
stop_daemons() {
  for pid in "${daemons[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${daemons[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap stop_daemons EXIT

# HOME only for the daemons: it keeps the user's own sound settings out of reach.
case ${WAVELARK_SOUND_SERVER:-pulseaudio} in
  pulseaudio)
    HOME=$runtime pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit \
      --realtime=no --high-priority=no -n \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native" \
      --load="module-null-sink $(null_sink_arguments wavelark_null)" \
      --log-target=stderr --log-level=error 2>"$runtime/server.log" &
    daemons+=($!)
    ;;
  pipewire)
    # WirePlumber picks the default sink and needs a session bus for that: one of its own, so
    # that the command's bus stays as the command makes it.
    bus=$(HOME=$runtime dbus-daemon --session --fork --print-address=1 --print-pid=1 \
      --nopidfile | tr '\n' ' ')
    read -r bus_address bus_pid <<<"$bus"
    daemons+=("$bus_pid")
    for server in pipewire wireplumber pipewire-pulse; do
      HOME=$runtime DBUS_SESSION_BUS_ADDRESS=$bus_address "$server" >>"$runtime/server.log" 2>&1 &
      daemons+=($!)
      [ "$server" != pipewire ] || sleep 0.2
    done
    ;;
  *)
    echo "unknown WAVELARK_SOUND_SERVER ${WAVELARK_SOUND_SERVER}" >&2
    exit 2
    ;;
esac

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { cat "$runtime/server.log" >&2; echo "no sound server" >&2; exit 1; }
if [ "${WAVELARK_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
  load_null_sink wavelark_null >/dev/null
fi
# WirePlumber takes a while to see a new sink; until then the default cannot be set.
for _ in $(seq 100); do
  pactl set-default-sink wavelark_null 2>/dev/null &&
    [ "$(pactl get-default-sink 2>/dev/null)" = wavelark_null ] && break
  sleep 0.05
done
[ "$(pactl get-default-sink)" = wavelark_null ] || { echo "no default null sink" >&2; exit 1; }

set +e
"$@"
status=$?
set -e
exit $status
