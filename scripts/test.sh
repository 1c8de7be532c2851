#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite with a private sound server
# and a private D-Bus session. WAVELARK_SANITIZE=ON builds with address and UB sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
sanitize=${WAVELARK_SANITIZE:-OFF}
build=build/test
if [ "$sanitize" = ON ]; then
  build=build/sanitize
  # GStreamer's and fontconfig's process-long caches read as leaks at exit; errors still fail.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DWAVELARK_SANITIZE="$sanitize"
cmake --build "$build" -j"$(nproc)"
scripts/with-sound-server.sh dbus-run-session -- \
  ctest --test-dir "$build" --output-on-failure --timeout 300 -j"$(nproc)"
