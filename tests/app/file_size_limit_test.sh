#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) smaller than the settings file, the start-up write of the
# program path fails: the installed program says so in its error box and comes up, where the
# kernel's SIGXFSZ would end it without a word, and the settings file keeps its bytes.
# Usage: file_size_limit_test.sh <wavelark executable>
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

inside_display() {
  local program=$1 work=$2
  export XDG_CONFIG_HOME="$work/config"
  unset QT_QPA_PLATFORM
  program_log=$work/out.log
  (ulimit -f 8 && exec "$program/wavelark") > "$program_log" 2>&1 &
  local pid=$! main=""
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || fail "the program ended with status $?"; }
    main=$(xdotool search --name '^Quillmoor - Wavelark 2006 v\.1\.0$' 2>/dev/null | head -1) || true
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || fail "no main window appeared"
  # Beside the main window, the error box of the write.
  local windows
  windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) || true
  [ "$windows" -ge 2 ] || fail "no error box beside the main window"
  local status=0
  kill "$pid"; wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

if [ "${1:-}" = --inside-display ]; then
  inside_display "$2" "$3"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/config/Quillmoor"
cp "$1" "$work/program/wavelark"
settings="$work/config/Quillmoor/Wavelark.conf"
printf '[General]\nWavelark%%20Path=/opt/elsewhere/wavelark\nVolume=40\nNotes=%s\n' \
  "$(head -c 12000 /dev/zero | tr '\0' x)" > "$settings"
cp "$settings" "$work/settings.before"
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$work/program" "$work"
cmp -s "$work/settings.before" "$settings" || fail "the settings file changed: $(head -c 200 "$settings")"
echo "file-size limit: passed"
