#!/usr/bin/env bash
# What the tests cannot show: the real keyboard under X. Drives the program
# under Xvfb with xdotool and prints how often each thing went as it should:
#   - KIEZEN: Enter answers after a click on "Starten", and with the
#     keyboard alone after the Enter that started the series;
#   - Enter held on "Wil je de scores zien ?" (first press "Ja"): the score
#     board stays up, however X reports the repeats;
#   - PER VIJF: Up held in the last answer box moves one box up, Down held
#     in the first runs to the last (a typed digit shows where the focus is).
# Run after a build: scripts/keyboard-check.sh [holds] [arrow holds]
# (50 and 30 when left out).
set -euo pipefail
source "$(dirname "$0")/xdrive.sh"
holds=${1:-50}
arrows=${2:-30}
work=$(mktemp -d)
trap 'stop; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

# Whether the screen changes while `$@` runs and 1.5 s after, but for the
# countdown's place (left top right bottom, twips) that ticks on its own.
ticking="360 4080 3840 4920"
changes() {
  "$grab" "$work/voor.ppm"
  "$@"
  sleep 1.5
  "$grab" "$work/na.ppm"
  python3 "$root/scripts/screens.py" differs "$work/voor.ppm" "$work/na.ppm" "$scale" $ticking
}

# The answer box of PER VIJF that changed between two pictures of the
# screen (0 to 4), or "none" or "several".
boxes=""
for i in 0 1 2 3 4; do boxes="$boxes 3000,$((1200 + 720 * i)),3735,$((1905 + 720 * i))"; done
box_changed() {
  python3 "$root/scripts/screens.py" which "$1" "$2" "$scale" $boxes
}

# Holds an arrow 1.5 s in answer box $2, types a digit, and tells in which
# box it landed; the digit is taken away again.
arrow_hold() {
  click 3000 $((1200 + 720 * $2)) 735 705 0.4
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
  sleep 0.3
  "$grab" "$work/voor.ppm"
  xdotool key 7
  sleep 0.3
  "$grab" "$work/na.ppm"
  xdotool key BackSpace
  sleep 0.2
  box_changed "$work/voor.ppm" "$work/na.ppm"
}

restart() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  wait "$prog" 2>/dev/null || true
  start_program
  sleep 2.8 # the menu
}

start_x 1280 1024
sleep 2.8

# KIEZEN after a click on "Starten".
fruit 2
still=0
changes true || still=1
click 2760 4920 1695 735 1
changes true || still=$((still + 1))
answered=0
for _ in 1 2 3 4 5; do
  if changes xdotool key Return; then answered=$((answered + 1)); fi
done
echo "KIEZEN, after a click on Starten: Enter answered $answered of 5 (screen still without a key, before and after "Starten": $still of 2)"

# KIEZEN with the keyboard alone: the first Enter starts the series.
restart
fruit 2
xdotool key Return
sleep 1.5
answered=0
for _ in 1 2 3 4 5; do
  if changes xdotool key Return; then answered=$((answered + 1)); fi
done
echo "KIEZEN, keyboard alone: after the Enter that started, Enter answered $answered of 5"

# Enter held 1.5 s on the end question.
closed=0 unanswered=0
for i in $(seq 1 "$holds"); do
  restart
  icon 2640 7560 1.2
  xdotool keydown Return
  sleep 1.5
  xdotool keyup Return
  sleep 5
  if ! kill -0 "$prog" 2>/dev/null; then
    closed=$((closed + 1))
  elif ! xdotool search --onlyvisible --name "DE TALLIMORE - SCOREBORD" >/dev/null; then
    unanswered=$((unanswered + 1))
  fi
done
echo "Enter held 1.5 s on the end question: the score board closed in $closed of $holds holds ($unanswered left no board)"

# PER VIJF: a held arrow.
restart
fruit 8
up=0 down=0 upseen="" downseen=""
for _ in $(seq 1 "$arrows"); do
  landed=$(arrow_hold Up 4)
  upseen="$upseen $landed"
  [ "$landed" = 3 ] && up=$((up + 1))
  landed=$(arrow_hold Down 0)
  downseen="$downseen $landed"
  [ "$landed" = 4 ] && down=$((down + 1))
done
echo "PER VIJF, Up held 1.5 s in the last box: ended in box 3 in $up of $arrows (boxes:$upseen)"
echo "PER VIJF, Down held 1.5 s in the first box: ended in box 4 in $down of $arrows (boxes:$downseen)"
