#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) smaller than the settings file, the start-up write of the
# program path fails: the installed program says so in its error box and comes up, where the
# kernel's SIGXFSZ would end it without a word, and the settings file keeps its bytes.
# Usage: file_size_limit_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

two_windows_of() {
  [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge 2 ]
}

inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME="$work/config"
  unset QT_QPA_PLATFORM
  program_log=$work/out.log
  (ulimit -f 8 && exec "$program/wavelark") > "$program_log" 2>&1 &
  local pid=$!
  wait_for_main_window "$pid"
  # Beside the main window, the error box of the write, which may map a moment later.
  wait_until "no error box beside the main window" two_windows_of "$pid"
  end_by_signal "$pid"
}

run_inside_display_if_asked "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
new_program_folder "$work" "$1"
store_settings "$work" 'Wavelark%20Path=/opt/elsewhere/wavelark' Volume=40 \
  "Notes=$(head -c 12000 /dev/zero | tr '\0' x)"
settings="$work/config/Quillmoor/Wavelark.conf"
cp "$settings" "$work/settings.before"
on_virtual_display "$0" --inside-display "$program" "$work"
cmp -s "$work/settings.before" "$settings" || fail "the settings file changed: $(head -c 200 "$settings")"
echo "file-size limit: passed"
