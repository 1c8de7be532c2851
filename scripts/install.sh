#!/usr/bin/env bash
# Installs Wavelark for the current user, without root: the program folder
# $XDG_DATA_HOME/wavelark (by default ~/.local/share/wavelark) with the executable and, on the
# first install only, the sample stations; the translations; the launcher entry
# com.quillmoor.Wavelark.desktop in the
# applications menu; the icon in the hicolor sizes. A reinstall replaces the executable and
# keeps the station files as they are. scripts/uninstall.sh takes it all away again.
# Usage: scripts/install.sh [--executable <built wavelark>]
#   Without --executable it installs what is missing and builds a Release build first.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
executable=""
while [ $# -gt 0 ]; do
  case $1 in
    --executable) executable=$2; shift 2 ;;
    *) sed -n '2,9s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
if [ -z "$executable" ]; then
  "$source_dir/scripts/install-deps.sh" run
  cmake -S "$source_dir" -B "$source_dir/build/release" -DCMAKE_BUILD_TYPE=Release -DWAVELARK_TESTS=OFF
  cmake --build "$source_dir/build/release" -j"$(nproc)" --target wavelark
  executable="$source_dir/build/release/app/wavelark"
fi
[ -x "$executable" ] || { echo "no executable at $executable" >&2; exit 1; }

data=${XDG_DATA_HOME:-$HOME/.local/share}
data=${data%/}
program="$data/wavelark"
desktop_id=$(sed -n 's/^set(WAVELARK_DESKTOP_ID \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
first_install=yes
[ -d "$program" ] && first_install=no
mkdir -p "$program"
# A running copy keeps the file it was started from: the new one is moved in beside it rather
# than written over it.
staged=$(mktemp "$program/.wavelark.XXXXXX")
cp "$executable" "$staged"
chmod 755 "$staged"
mv -f "$staged" "$program/wavelark"
if [ "$first_install" = yes ]; then
  cp "$source_dir"/samples/*.station "$program/"
fi
# The translations that the build laid out beside the executable replace the installed ones.
if compgen -G "$(dirname "$executable")/Languages/*.lang" > /dev/null; then
  mkdir -p "$program/Languages"
  cp "$(dirname "$executable")"/Languages/*.lang "$program/Languages/"
fi

mkdir -p "$data/applications"
cmake -DEXECUTABLE="$program/wavelark" -DOUTPUT="$data/applications/$desktop_id.desktop" \
  -P "$source_dir/desktop/launcher_entry.cmake"
for icon in "$source_dir"/desktop/icons/*.png; do
  size=$(basename "$icon" .png)
  mkdir -p "$data/icons/hicolor/$size/apps"
  cp "$icon" "$data/icons/hicolor/$size/apps/$desktop_id.png"
done
# An earlier install named its launcher and icons quillmoor-wavelark: the menu shows one entry.
rm -f "$data/applications/quillmoor-wavelark.desktop" "$data"/icons/hicolor/*/apps/quillmoor-wavelark.png
# Icon caches look again when the theme folder changes.
touch "$data/icons/hicolor"

echo "Wavelark is installed in $program and in the applications menu."
