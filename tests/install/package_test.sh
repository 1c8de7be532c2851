#!/usr/bin/env bash
# The Debian package as its users meet it: installed with apt, started by a normal user (one the
# test creates) on a virtual display with a sound server of the user's own. The program folder
# belongs to root, so the user's data folder receives the sample stations on the first start and
# the now-playing log; on the second the start-up channel plays a local stream and the Channel
# Manager writes a station there. apt-get remove then leaves no file of the package, and the
# user's stations stay. Needs root, as CI has; refuses to run where wavelark is installed.
# Usage: package_test.sh <wavelark .deb>
set -euo pipefail

# --- the part that runs as the test user, on the virtual display ---

as_user() {
  source "$(dirname "$0")/../app/desktop.sh"
  local data=$HOME/.local/share/wavelark program=/usr/lib/wavelark
  unset QT_QPA_PLATFORM
  program_log=$HOME/out.log

  # First start: the window shows; the stations and the log are in the user's folder.
  /usr/bin/wavelark > "$program_log" 2>&1 &
  local pid=$!
  wait_for_main_window "$pid"
  [ "$(cd "$data" && ls ./*.station)" = "$(cd "$program" && ls ./*.station)" ] ||
    fail "the user's folder was not seeded with the sample stations: $(ls -A "$data")"
  [ -f "$data/CurrentPlaying.log" ] || fail "no now-playing log in $data"
  exit_program "$main_window" "$pid"

  # Second start: the start-up channel plays from a local stream.
  start_test_server stream_server.py --port 0
  trap stop_test_server EXIT
  printf '[Wavelark]\r\nName=Tone\r\nLowURL=\r\nHighURL=http://127.0.0.1:%s/tone.mp3\r\n' \
    "$server_port" > "$data/Tone.station"
  mkdir -p "$HOME/.config/Quillmoor"
  printf '[General]\nStartup%%20Channel=Tone\nVolume=100\n' > "$HOME/.config/Quillmoor/Wavelark.conf"
  /usr/bin/wavelark > "$program_log" 2>&1 &
  pid=$!
  wait_for_main_window "$pid"
  local window=$main_window
  wait_until_heard package wavelark_null
  grep -q $'^RadiostationName=Tone\r$' "$data/CurrentPlaying.log" || fail "the log does not name the station"

  # The Channel Manager (129 x 33 at 16, 72) and its New (16, 392), then OK (472, 392).
  xdotool mousemove --window "$window" 80 88 click 1
  local manager=""
  for _ in $(seq 100); do
    manager=$(xdotool search --name '^Channel Manager$' 2>/dev/null | head -1) || true
    [ -n "$manager" ] && break
    sleep 0.1
  done
  [ -n "$manager" ] || fail "the Channel Manager did not open"
  sleep 0.5
  xdotool mousemove --window "$manager" 80 408 click 1
  for _ in $(seq 50); do [ -f "$data/Click Here!.station" ] && break; sleep 0.1; done
  [ -f "$data/Click Here!.station" ] || fail "New wrote no station into $data"
  xdotool mousemove --window "$manager" 536 408 click 1
  sleep 0.5
  exit_program "$window" "$pid"
}

if [ "${1:-}" = --as-user ]; then
  as_user
  exit 0
fi
if [ "${1:-}" = --on-display ]; then
  exec "$(dirname "$0")/../../scripts/with-sound-server.sh" dbus-run-session -- "$0" --as-user
fi

# --- the part that runs as root ---

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ $# = 1 ] && [ -f "$1" ] || fail "usage: $0 <wavelark .deb>"
[ "$(id -u)" = 0 ] || fail "needs root: it installs the package and creates a user"
! dpkg-query -W -f='${Status}' wavelark 2>/dev/null | grep -q installed ||
  fail "wavelark is installed on this machine already; the test would remove it"
deb=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
user=wltest$$
helpers=$(mktemp -d)
cleanup() {
  userdel --remove "$user" 2>/dev/null || true
  rm -rf "$helpers"
  if dpkg-query -W -f='${Status}' wavelark 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq wavelark > /dev/null || true
  fi
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" > /dev/null
files=$(dpkg -L wavelark | while read -r path; do [ -d "$path" ] || echo "$path"; done)
[ "$(readlink -f /usr/bin/wavelark)" = /usr/lib/wavelark/wavelark ] || fail "/usr/bin/wavelark leads elsewhere"
for file in /usr/share/metainfo/com.quillmoor.Wavelark.metainfo.xml \
  /usr/share/applications/com.quillmoor.Wavelark.desktop \
  /usr/share/icons/hicolor/48x48/apps/com.quillmoor.Wavelark.png; do
  echo "$files" | grep -qx "$file" || fail "the package lacks $file"
done

# The user runs copies of the test's helpers: the source folder need not be theirs to read.
mkdir -p "$helpers"/{scripts,tests/app,tests/support,tests/tools,tests/install}
cp "$source_dir/scripts/with-sound-server.sh" "$helpers/scripts/"
cp "$source_dir/tests/app/desktop.sh" "$helpers/tests/app/"
cp "$source_dir/tests/support/local_services.sh" "$helpers/tests/support/"
cp "$source_dir/tests/tools/stream_server.py" "$helpers/tests/tools/"
cp "$0" "$helpers/tests/install/package_test.sh"
chmod -R a+rX "$helpers"
useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/local/bin:/usr/bin:/bin \
  LANG=C.UTF-8 xvfb-run -n $((100 + RANDOM % 400)) -a -s "-screen 0 1024x768x24" \
  "$helpers/tests/install/package_test.sh" --on-display

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq wavelark > /dev/null
left=$(echo "$files" | while read -r path; do [ ! -e "$path" ] && [ ! -L "$path" ] || echo "$path"; done)
[ -z "$left" ] || fail "apt-get remove left: $left"
[ ! -e /usr/lib/wavelark ] || fail "apt-get remove left /usr/lib/wavelark: $(ls -A /usr/lib/wavelark)"
[ -f "$home/.local/share/wavelark/Click Here!.station" ] || fail "the user's stations went with the package"
echo "package: all checks passed"
