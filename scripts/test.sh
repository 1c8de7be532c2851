#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite with a private sound server
# and a private D-Bus session. WAVELARK_SANITIZE=ON builds with address and UB sanitizers, whose
# every report fails its test. Warnings are errors under CI (CI=true) or WAVELARK_WERROR=ON.
# WAVELARK_BUILD_TYPE chooses CMake's build type (Debug unless set; Release is what
# scripts/install.sh builds), each in a build folder of its own. The tests that play into the
# sound server (label "sound") run again on each further server of WAVELARK_SOUND_SERVERS
# ("pulseaudio pipewire" unless set; the whole suite runs on the first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
sanitize=${WAVELARK_SANITIZE:-OFF}
werror=${WAVELARK_WERROR:-$([ "${CI:-}" = true ] && echo ON || echo OFF)}
build_type=${WAVELARK_BUILD_TYPE:-Debug}
build=build/test
[ "$build_type" = Debug ] || build=build/test-$(echo "$build_type" | tr '[:upper:]' '[:lower:]')
if [ "$sanitize" = ON ]; then
  build=build/sanitize
  source scripts/sanitizer-env.sh
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$build_type" -DWAVELARK_SANITIZE="$sanitize" \
  -DWAVELARK_WERROR="$werror"
cmake --build "$build" -j"$(nproc)"
read -r -a servers <<<"${WAVELARK_SOUND_SERVERS:-pulseaudio pipewire}"
WAVELARK_SOUND_SERVER=${servers[0]} scripts/with-sound-server.sh dbus-run-session -- \
  ctest --test-dir "$build" --output-on-failure --timeout 300 -j"$(nproc)"
for server in "${servers[@]:1}"; do
  echo "The sound tests again, on $server:"
  env -u PULSE_SERVER WAVELARK_SOUND_SERVER="$server" scripts/with-sound-server.sh \
    dbus-run-session -- ctest --test-dir "$build" --output-on-failure --timeout 300 \
    -j"$(nproc)" -L sound
done
