# Shared by the tests that run the program on a virtual display; sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../support/local_services.sh"

# Runs a command on a virtual display of its own. The server picks a free number itself and
# holds it from the moment it looks (xvfb-run's search let two runs take one number), and it is
# waited for at the end, so a server still going down never takes a later one's socket with it.
on_virtual_display() {
  local numbers xvfb rc=0
  numbers=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$numbers" > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$numbers" ] && break; sleep 0.1; done
  [ -s "$numbers" ] || { kill "$xvfb" 2>/dev/null; rm -f "$numbers"; echo "FAIL: Xvfb did not start" >&2; return 1; }
  DISPLAY=:$(head -n 1 "$numbers") "$@" || rc=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null || true
  rm -f "$numbers"
  return "$rc"
}

# Shows the program's own output too: a sanitizer report, for one, is only there.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "${program_log:-}" ]; then
    echo "--- program output:" >&2
    cat "$program_log" >&2
  fi
  exit 1
}

# A program folder $1/program holding a copy of the executable $2, and a configuration folder
# $1/config for XDG_CONFIG_HOME; sets program. Stations go in with add_station, settings with
# store_settings.
new_program_folder() {
  program=$1/program
  mkdir -p "$program" "$1/config/Quillmoor"
  cp "$2" "$program/wavelark"
}

# add_station <name> <high address> [<low address>]: a station file in the program folder.
add_station() {
  printf '[Wavelark]\r\nName=%s\r\nLowURL=%s\r\nHighURL=%s\r\n' "$1" "${3:-}" "$2" \
    > "$program/$1.station"
}

# store_settings <work folder> <line>...: the settings file of the configuration folder, one value
# a line, its name as the store writes it ("Startup%20Channel=Jazz").
store_settings() {
  local file=$1/config/Quillmoor/Wavelark.conf
  shift
  { echo '[General]'; printf '%s\n' "$@"; } > "$file"
}

# wait_until <what> <command>...: fails with <what> unless the command succeeds within 10 s.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}

# Whether the function $1 (with the rest as its arguments) prints something, or nothing: for
# wait_until, which runs them anew each time where "$(...)" would be read once.
prints_something() { [ -n "$("$@")" ]; }
prints_nothing() { [ -z "$("$@")" ]; }

# The program's tray icon on an XEmbed tray: the program's own, named after it, of an icon's size.
icon_window() {
  local window WIDTH
  for window in $(xdotool search --classname '^wavelark$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$window" | tr A-Z a-z)" = wavelark ] || continue
    eval "$(xdotool getwindowgeometry --shell "$window" | grep '^WIDTH=')"
    [ "$WIDTH" -ge 8 ] && [ "$WIDTH" -le 64 ] && echo "$window" && return
  done
  true
}


# Waits for the program's main window and sets main_window. With the program's PID $1, a
# program that ends meanwhile fails at once.
wait_for_main_window() {
  local pid=${1:-} status=0
  main_window=""
  for _ in $(seq 100); do
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      fail "the program ended with status $status before its window appeared"
    fi
    main_window=$(xdotool search --name '^Quillmoor - Wavelark 2006 v\.1\.0$' 2>/dev/null | head -1) || true
    [ -n "$main_window" ] && return
    sleep 0.1
  done
  fail "no main window appeared"
}

# Starts the program of folder $1 with its output in $2/out.log and waits for its main window.
# Sets program_pid and main_window.
start_program() {
  local program=$1 work=$2
  unset QT_QPA_PLATFORM
  # What the program keeps in the user's folders (the title history, station icons) stays in the
  # work folder, unless the test chose those folders itself.
  export XDG_DATA_HOME=${XDG_DATA_HOME:-$work/data} XDG_CACHE_HOME=${XDG_CACHE_HOME:-$work/cache}
  program_log=$work/out.log
  "$program/wavelark" > "$program_log" 2>&1 &
  program_pid=$!
  wait_for_main_window "$program_pid"
}

# Skips without a sound server; makes the work folder, a null sink named after $1 and the stream
# server. Sets work, sink and module; all of it goes at exit.
start_listening() {
  if [ -z "${PULSE_SERVER:-}" ] || ! pactl info >/dev/null 2>&1; then
    echo "no sound server: skipped (run through scripts/with-sound-server.sh)"
    exit 0
  fi
  work=$(mktemp -d)
  sink=$1_$$
  module=""
  trap end_listening EXIT
  start_test_server stream_server.py --port 0
  module=$(load_null_sink "$sink")
}

# The outer part of a test that listens to the program: skips without a sound server, and makes
# a work folder, a null sink named after $2, the stream server and a program folder of the
# executable $1 whose start-up channel "Tone" plays the server's tone at full volume, with the
# further settings given. Sets work, sink, module and program; all of it goes at exit.
prepare_listening() {
  start_listening "$2"
  new_program_folder "$work" "$1"
  local tone=http://127.0.0.1:$server_port/tone
  add_station Tone "$tone.mp3" "$tone.ogg"
  store_settings "$work" 'Startup%20Channel=Tone' 'Volume=100' "${@:3}"
}

end_listening() {
  stop_test_server
  [ -z "$module" ] || pactl unload-module "$module" 2>/dev/null || true
  rm -rf "$work"
}

# As prepare_listening, for the installed program: the executable $1 installed by
# scripts/install.sh into a home of its own in the work folder, whose one station "Titles On Air"
# plays the server's stream of changing titles as the start-up channel at full volume. Sets work,
# sink, module, program (the data folder, where the station files are) and conf (the settings).
prepare_installed_listening() {
  start_listening "$2"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
  export XDG_DATA_HOME="$HOME/.local/share"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/Quillmoor"
  "$root/scripts/install.sh" --executable "$1" > /dev/null
  program="$HOME/.local/share/wavelark"
  rm "$program"/*.station
  local titles=http://127.0.0.1:$server_port/titles.mp3
  printf '[Wavelark]\r\nName=Titles On Air\r\nLowURL=%s\r\nHighURL=%s\r\n' "$titles" "$titles" \
    > "$program/Titles.station"
  conf="$XDG_CONFIG_HOME/Quillmoor/Wavelark.conf"
  printf '[General]\nStartup%%20Channel=Titles On Air\nVolume=100\n' > "$conf"
}

# Fails unless sink $2 plays within a few seconds, however slow the machine (a sanitizer build)
# is; $1 names the case.
wait_until_heard() {
  local playing=0
  for _ in $(seq 8); do
    playing=$(loudness "$2" 1)
    louder_than "$playing" 0.05 && return
  done
  fail "$1: the start-up channel is not heard (RMS $playing)"
}

# A test script runs itself again on the virtual display, with --inside-display before the
# arguments of its function inside_display; called with them, this runs that function and ends.
run_inside_display_if_asked() {
  [ "${1:-}" = --inside-display ] || return 0
  inside_display "${@:2}"
  exit 0
}

# Ends the program $1 with the signal $2 (TERM) and fails unless it ends within $3 tenths of a
# second (50) with status 0.
end_by_signal() {
  local pid=$1 signal=${2:-TERM} tenths=${3:-50} status=0
  kill -s "$signal" "$pid"
  for _ in $(seq "$tenths"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "SIG$signal did not end the program within $((tenths / 10)) s"
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "SIG$signal: the program ended with status $status"
}

# Ends the program of window $1 and process $2 with its Exit button (129 x 33 at 16, 264) and
# fails unless it ends with status 0; a sanitizer build checks for leaks on the way out.
exit_program() {
  local window=$1 pid=$2 status=0
  xdotool mousemove --window "$window" 80 280 click 1
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# Starts the StatusNotifier panel $1 and waits until it owns the watcher's name.
start_panel() {
  coproc PANEL { exec "$1"; }
  panel_pid=$PANEL_PID
  panel_out=${PANEL[0]}
  panel_in=${PANEL[1]}
  local line
  read -r -t 10 line <&"$panel_out" || true
  [ "$line" = ready ] || fail "the panel did not start: $line"
}

panel_expects() {
  local what=$1 want=$2 line=""
  read -r -t 10 line <&"$panel_out" || true
  [[ "$line" == $want ]] || fail "$what: the panel says '$line', expected '$want'"
}

panel() {
  echo "$1" >&"$panel_in"
  panel_expects "$1" "${2:-ok}"
}
