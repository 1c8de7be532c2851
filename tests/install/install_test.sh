#!/usr/bin/env bash
# The installation for one user into a temporary home whose path holds blanks, quotes and a
# dollar sign: the launcher entry is valid and starts the installed program, a reinstall keeps
# the station files, and the uninstall leaves only them behind and says so, also from a home
# whose path holds glob characters. Then the system-wide layout of cmake --install.
# Usage: install_test.sh <source folder> <build folder> <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/../app/desktop.sh"

# Runs on the virtual display: starts the launcher entry as a desktop does, waits for the main
# window, checks which executable runs it and ends it.
inside_display() {
  local entry=$1 expected=$2
  unset QT_QPA_PLATFORM
  gio launch "$entry" || fail "gio could not launch the entry"
  wait_for_main_window
  local pid
  pid=$(xdotool getwindowpid "$main_window")
  [ "$(readlink "/proc/$pid/exe")" = "$expected" ] || fail "the window belongs to $(readlink "/proc/$pid/exe")"
  kill "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  fail "the program did not end"
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3"
  exit 0
fi

source_dir=$1 build_dir=$2 executable=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home with \"quotes\" \$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
data="$HOME/.local/share"
program="$data/wavelark"
entry="$data/applications/com.quillmoor.Wavelark.desktop"
autostart="$HOME/.config/autostart/com.quillmoor.Wavelark.desktop"
samples=$(cd "$source_dir/samples" && ls ./*.station | wc -l)

# First install: the executable, the samples, a valid launcher and every icon size.
"$source_dir/scripts/install.sh" --executable "$executable" > /dev/null
cmp -s "$executable" "$program/wavelark" || fail "the executable was not installed"
[ "$(ls "$program"/*.station | wc -l)" = "$samples" ] || fail "the sample stations are missing"
cmp -s "$(dirname "$executable")/Languages/Deutsch.lang" "$program/Languages/Deutsch.lang" \
  || fail "the translations were not installed"
report=$(desktop-file-validate "$entry" 2>&1) || fail "invalid launcher entry: $report"
[ -z "$report" ] || fail "launcher entry warnings: $report"
for size in 16 24 32 48 64 72 96 128; do
  icon="$data/icons/hicolor/${size}x${size}/apps/com.quillmoor.Wavelark.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $size missing or of the wrong size"
done

on_virtual_display "$0" --inside-display "$entry" "$program/wavelark"

# Reinstall: the user's station files stay as they are, a deleted sample does not come back.
printf 'edited\r\n' >> "$program/FIP.station"
cp "$program/FIP.station" "$work/FIP.edited"
printf '[Wavelark]\r\nName=Mine\r\n' > "$program/Mine.station"
rm "$program/KEXP.station"
"$source_dir/scripts/install.sh" --executable "$executable" > /dev/null
cmp -s "$work/FIP.edited" "$program/FIP.station" || fail "the reinstall changed a station file"
[ -f "$program/Mine.station" ] || fail "the reinstall lost the user's station"
[ ! -e "$program/KEXP.station" ] || fail "the reinstall brought back a deleted sample"

# An earlier install's launcher and icons of the former name go with a reinstall.
cp "$entry" "$data/applications/quillmoor-wavelark.desktop"
cp "$source_dir/desktop/icons/16x16.png" "$data/icons/hicolor/16x16/apps/quillmoor-wavelark.png"
"$source_dir/scripts/install.sh" --executable "$executable" > /dev/null
[ -z "$(find "$data" -name 'quillmoor-wavelark*')" ] || fail "the reinstall left the former launcher or icons"

# Uninstall: only the user's own files stay (the station files, the title history); this copy's
# autostart entry goes, under either name.
mkdir -p "$(dirname "$autostart")"
cp "$entry" "$autostart"
cp "$entry" "$(dirname "$autostart")/quillmoor-wavelark.desktop"
"$source_dir/scripts/uninstall.sh" > /dev/null
[ ! -e "$autostart" ] || fail "this copy's autostart entry was left"
[ ! -e "$(dirname "$autostart")/quillmoor-wavelark.desktop" ] || fail "this copy's former autostart entry was left"
left=$(cd "$data" && find . -mindepth 1 | sort)
expected=$(cd "$data" && {
  echo ./wavelark
  find ./wavelark -name '*.station' -o -name 'history.sqlite*'
} | sort)
[ "$left" = "$expected" ] || fail "the uninstall left: $(comm -23 <(echo "$left") <(echo "$expected"))"

# Another copy's autostart entry is not this uninstall's to remove.
"$source_dir/scripts/install.sh" --executable "$executable" > /dev/null
mkdir -p "$(dirname "$autostart")"
printf '[Desktop Entry]\nType=Application\nName=Quillmoor Wavelark\nExec=/opt/other/wavelark\n' > "$autostart"
"$source_dir/scripts/uninstall.sh" > /dev/null
[ -f "$autostart" ] || fail "another copy's autostart entry was removed"

# A home whose path holds glob characters: the uninstall still sees the station files it leaves.
HOME="$work/home [with] *glob?"
mkdir -p "$HOME"
"$source_dir/scripts/install.sh" --executable "$executable" > /dev/null
said=$("$source_dir/scripts/uninstall.sh")
[ "$said" = "Wavelark is uninstalled; the station files stay in $HOME/.local/share/wavelark." ] \
  || fail "the uninstall said: $said"

# System-wide: a program folder of its own and a link in bin/, nothing loose in the prefix, no
# benchmark programs; the metainfo validates and names the launcher entry.
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" > /dev/null
[ "$(ls "$prefix" | tr '\n' ' ')" = "bin lib share " ] || fail "prefix holds: $(ls "$prefix")"
[ "$(ls "$prefix/bin")" = wavelark ] || fail "bin holds: $(ls "$prefix/bin")"
[ "$(readlink -f "$prefix/bin/wavelark")" = "$prefix/lib/wavelark/wavelark" ] || fail "bin/wavelark does not lead to the program folder"
[ "$(find "$prefix/lib/wavelark" -mindepth 1 ! -name '*.station' ! -name '*.lang' | sort | tr '\n' ' ')" = \
  "$prefix/lib/wavelark/Languages $prefix/lib/wavelark/wavelark " ] \
  || fail "the program folder holds: $(ls "$prefix/lib/wavelark")"
[ "$(cd "$prefix/lib/wavelark/Languages" && ls | tr '\n' ',')" = \
  "Deutsch.lang,Español.lang,Français.lang,Italiano.lang,Nederlands.lang,Polski.lang,Português (Brasil).lang," ] \
  || fail "the languages installed: $(ls "$prefix/lib/wavelark/Languages")"
[ -z "$(find "$prefix" -name '*bench*')" ] || fail "benchmark programs were installed"
report=$(desktop-file-validate "$prefix/share/applications/com.quillmoor.Wavelark.desktop" 2>&1) || fail "invalid launcher entry: $report"
grep -qx "Exec=\"$prefix/lib/wavelark/wavelark\"" "$prefix/share/applications/com.quillmoor.Wavelark.desktop" \
  || fail "the launcher does not start the installed program"
metainfo="$prefix/share/metainfo/com.quillmoor.Wavelark.metainfo.xml"
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || fail "invalid metainfo: $report"
grep -q '<launchable type="desktop-id">com.quillmoor.Wavelark.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the launcher entry"
grep -q "<release version=\"$(sed -n 's/^project(Wavelark VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")\"" "$metainfo" ||
  fail "the metainfo's release is not the project's version"
[ -f "$prefix/share/man/man1/wavelark.1" ] || fail "no manual page"
echo "installation: all checks passed"
