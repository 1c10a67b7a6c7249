# Drives the real program under Xvfb with xdotool, as a child's hand: the
# screen, the program's scale, clicks at spots given in twips of the window
# in front. Sourced by the scripts that need it, run after a build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
grab=$root/build/tools/screenshot/grab_screen
[ -x "$grab" ] && [ -x build/program/Tallimore ] || { echo "build first" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool missing: bash scripts/setup.sh" >&2; exit 1; }

display=${XDRIVE_DISPLAY:-:$((90 + RANDOM % 9))}
xvfb=""
prog=""
stop() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  prog=""
  xvfb=""
}
trap stop EXIT

# The program's own rule: the largest design (12735 x 8295 twips) fills the
# screen, a caption's room kept free, in twentieths, never below 1.
factor() {
  awk -v w="$1" -v h="$2" 'BEGIN { a = w / 849; b = (h - 40) / 553; f = a < b ? a : b;
    f = int(f * 20 + 1e-9) / 20; if (f < 1) f = 1; print f }'
}

# Screen pixels of a spot in twips of the window in front (maximised at 0,0).
px() { awk -v t="$1" -v f="$scale" 'BEGIN { printf "%d", t / 15 * f + 0.5 }'; }

# Clicks the middle of a control: left, top, width, height in twips.
click() {
  xdotool mousemove "$(px $(($1 + $3 / 2)))" "$(px $(($2 + $4 / 2)))"
  sleep 0.2
  xdotool click 1
  sleep "${5:-0.8}"
}
hover() { xdotool mousemove "$(px "$1")" "$(px "$2")"; sleep 0.6; }
key() { xdotool key "$@"; sleep 0.6; }

# The toolbar icon at x (630 x 630 twips) on the row at y.
icon() { click "$1" "${2:-7560}" 630 630 "${3:-1.2}"; }

# Fruit N's place on the menu.
fruit() {
  case $1 in
    1) click 1320 3360 1035 885 2 ;; 2) click 5880 3240 1185 1245 2 ;;
    3) click 2400 2880 1500 2130 2 ;; 4) click 5040 360 1065 930 2 ;;
    5) click 6120 1200 1155 1275 2 ;; 6) click 4440 3840 705 885 2 ;;
    7) click 7200 2760 1740 1050 2 ;; 8) click 4200 1200 1065 1725 2 ;;
    9) click 2640 1800 900 930 2 ;;
  esac
}

# A screen of width x height with the program started on it, the start-up
# window showing.
start_x() {
  Xvfb "$display" -screen 0 "${1}x${2}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  unset QT_SCALE_FACTOR QT_QPA_PLATFORM
  scale=$(factor "$1" "$2")
  sleep 1
  start_program
}

start_program() {
  (cd "$root/build/program" && QT_QPA_PLATFORM=xcb exec ./Tallimore) &
  prog=$!
  sleep 1.2
}
