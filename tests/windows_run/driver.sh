# Drives the host with real mouse and key events. Source it under an X server, with `here` set to
# its own folder, `bin` to the build folder and `scratch` to an empty folder.

report=$scratch/widgets
window=
host_environment=()
mouse_x=0 mouse_y=0

fail() {
  echo "FAILED: $*" >&2
  echo "-- the active window:" >&2
  cat "$report" >&2 || true
  echo "-- the host's standard error:" >&2
  cat "$scratch/stderr" >&2
  exit 1
}

# Runs the command until it succeeds.
await() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out on: $*"
    sleep 0.03
  done
}

start_window_manager() {
  HOME=$scratch XDG_CONFIG_HOME= openbox --startup "touch $scratch/managed" &>/dev/null &
  await test -e "$scratch/managed"
}

# Variables in `host_environment` are set for the host alone.
start_host() { # ARGUMENT...
  : >"$report"
  env ASAN_OPTIONS=verify_asan_link_order=0 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    LSAN_OPTIONS="suppressions='$here/foreign_leaks':print_suppressions=0" \
    HOME="$scratch" XDG_RUNTIME_DIR="$scratch" WIDGET_PROBE_FILE="$report" \
    LD_PRELOAD="$bin/libwidget_probe.so" "${host_environment[@]}" \
    "$bin/velorin-host" "$@" 2>"$scratch/stderr" &
  host=$!
  in_window "Velorin host"
}

# Sets x, y, state and content from the first widget of the window with this name.
locate() { # NAME [WINDOW]
  local found
  found=$(awk -F '\t' -v window="${2-$window}" -v name="$1" \
    '$1 == window && $2 == name { print $3 "|" $4 "|" $5 "|" $6; exit }' "$report")
  [[ -n $found ]] && IFS='|' read -r x y state content <<<"$found"
}

is_active() { grep -q "^$window"$'\t' "$report"; }
has_state() { locate "$1" && [[ $state == "$2" ]]; }
has_content() { locate "$1" && [[ $content == "$2" ]]; }
has_text() { grep -qF -- "$1" "$report"; }
lacks() { ! locate "$1" && is_active; }

# Waits for the window to become the active one. The steps that follow act on it.
in_window() {
  window=$1
  await is_active
  # The window manager may still be placing it.
  sleep 0.15
}

# Moves the mouse to x and y. A second click on one spot must not come soon enough to count as a
# double click.
aim() {
  (((x - mouse_x) ** 2 + (y - mouse_y) ** 2 > 20 ** 2)) || sleep 0.45
  mouse_x=$x mouse_y=$y
  xdotool mousemove "$x" "$y"
}

point_at() { await has_state "$1" enabled && aim; }

click() { point_at "$1" && xdotool click 1; }
ctrl_click() { point_at "$1" && xdotool keydown ctrl click 1 keyup ctrl; }
shift_click() { point_at "$1" && xdotool keydown shift click 1 keyup shift; }
double_click() { point_at "$1" && xdotool click --repeat 2 --delay 40 1; }
turn_wheel() { point_at "$1" && xdotool click 5; }
press() { xdotool key --delay 30 "$@"; }
# Long enough for a dozen repeats.
hold() { xdotool keydown "$1" sleep 1.2 keyup "$1"; }

replace_text() { # BOX TEXT
  point_at "$1"
  xdotool click --repeat 3 --delay 40 1 type --delay 8 -- "$2"
}

enter_text() { # BOX TEXT
  replace_text "$@"
  await has_content "$1" "$2"
}

choose() { # LIST ITEM
  click "$1"
  await locate "/$2" popup
  xdotool mousemove $((x + 20)) "$y" sleep 0.05
  aim
  xdotool click 1
  await has_content "$1" "$2"
}

close_host() {
  in_window "Velorin host"
  press alt+F4
  wait "$host" || fail "the host ended with status $?"
}
