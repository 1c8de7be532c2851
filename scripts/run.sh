#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder in dist/lib/wavelark and starts
# Wavelark. Without a display it starts the program under a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWAVELARK_TESTS=OFF
cmake --build build/release -j"$(nproc)"
cmake --install build/release --prefix dist
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Wavelark on a virtual display (Xvfb); its window is not visible here."
  exec xvfb-run -a -s "-screen 0 1024x768x24" dist/bin/wavelark
fi
exec dist/bin/wavelark
