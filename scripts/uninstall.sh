#!/usr/bin/env bash
# Takes away what scripts/install.sh installed for the current user: the executable, its
# translations, the files the program writes beside it, the launcher entry, the icons, and the autostart entry when it
# starts this copy. The station files stay in the program folder, and the settings stay in
# $XDG_CONFIG_HOME/Quillmoor; delete them by hand if they are no longer wanted.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
data=${data%/}
config=${XDG_CONFIG_HOME:-$HOME/.config}
program="$data/wavelark"
desktop_id=$(sed -n 's/^set(WAVELARK_DESKTOP_ID \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
# Earlier versions named the launcher, the icons and the autostart entry quillmoor-wavelark.
names=("$desktop_id" quillmoor-wavelark)

# Removes the folder and the empty folders above it, up to but not including $data.
remove_empty_folders() {
  local folder=$1
  while [ "$folder" != "$data" ] && [ "${folder#"$data"/}" != "$folder" ] && [ -d "$folder" ]; do
    rmdir "$folder" 2>/dev/null || return 0
    folder=$(dirname "$folder")
  done
}

# The autostart entry goes only when its command line is this copy's, quoted as the program
# writes it; an entry for another copy is left alone.
expected=$(mktemp)
cmake -DEXECUTABLE="$program/wavelark" -DOUTPUT="$expected" -P "$source_dir/desktop/launcher_entry.cmake"
for name in "${names[@]}"; do
  autostart="$config/autostart/$name.desktop"
  if [ -f "$autostart" ] && [ "$(grep -m1 '^Exec=' "$autostart")" = "$(grep -m1 '^Exec=' "$expected")" ]; then
    rm -f "$autostart"
    rmdir "$config/autostart" 2>/dev/null || true
  fi
done
rm -f "$expected"

rm -f "$program/wavelark" "$program/CurrentPlaying.log" "$program/updates.update"
rm -f "$program"/.wavelark.??????
rm -f "$program"/Languages/*.lang
rmdir "$program/Languages" 2>/dev/null || true
remove_empty_folders "$program"
for name in "${names[@]}"; do
  rm -f "$data/applications/$name.desktop"
  for icon in "$data"/icons/hicolor/*/apps/"$name".png; do
    [ -e "$icon" ] || continue
    rm -f "$icon"
    remove_empty_folders "$(dirname "$icon")"
  done
done
remove_empty_folders "$data/applications"

# Only the star is a pattern: the folder's own name may hold glob characters.
stations=("$program"/*.station)
if [ -e "${stations[0]}" ]; then
  echo "Wavelark is uninstalled; the station files stay in $program."
else
  echo "Wavelark is uninstalled."
fi
