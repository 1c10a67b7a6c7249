#!/usr/bin/env bash
# Drives the real program under Xvfb with xdotool through every window and
# state a child meets, at 1280 x 1024 and at 1920 x 1080, and saves a picture
# of each into build/screenshots/<width>x<height>/. Run after a build.
set -euo pipefail
source "$(dirname "$0")/xdrive.sh"

shot() { "$grab" "$out/$1.png"; echo "  $1"; }

# Clicks a calculator's keys, written as "1 : 3 =".
calc_keys() {
  local k
  for k in $1; do
    case $k in
      0) click 3960 5040 735 720 0.3 ;; 1) click 3960 4080 735 720 0.3 ;;
      2) click 4920 4080 735 720 0.3 ;; 3) click 5880 4080 735 720 0.3 ;;
      4) click 3960 3120 735 720 0.3 ;; 5) click 4920 3120 735 720 0.3 ;;
      6) click 5880 3120 735 720 0.3 ;; 7) click 3960 2160 735 720 0.3 ;;
      8) click 4920 2160 735 720 0.3 ;; 9) click 5880 2160 735 720 0.3 ;;
      +) click 7080 2160 735 720 0.3 ;; -) click 7080 3120 735 720 0.3 ;;
      x) click 7080 4080 735 720 0.3 ;; :) click 7080 5040 735 720 0.3 ;;
      =) click 5880 5040 735 720 1.5 ;; W) click 3960 6000 1695 720 1 ;;
    esac
  done
}
calc_close() { click 6120 6000 1695 720 1.2; }

# An exercise window that waits for "Starten": N, name, the settings and the
# close icon's x, the settings' "Sluiten" y, "Starten" (left top width
# height) and the toolbar's y when it is not 7560.
exercise() {
  local n=$1 name=$2 row=${10:-7560}
  fruit "$n"; shot "${n}1-$name"
  icon "$3" "$row"; shot "${n}2-$name-instellingen"
  click $((360 + 2520)) "$5" 1095 495
  click "$6" "$7" "$8" "$9" 1; shot "${n}3-$name-bezig"
  [ "$n" != 3 ] || wrong_answers
  icon "$4" "$row"
}

# Window 3 running: every answer wrong, through the wrong-answer message to
# the end-of-series message.
wrong_answers() {
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool type --delay 80 "999"
    key Return
    [ "$i" != 1 ] || shot 34-figuurtjes-fout
    key Return
  done
  shot 35-figuurtjes-einde-reeks
  key Return
}

# The menu's native window against the screen's size: width height.
window_size() {
  local id geometry
  id=$(xdotool search --onlyvisible --name "DE TALLIMORE - MENU" | head -1)
  geometry=$(xdotool getwindowgeometry "$id" | awk '/Position:/ { split($2, p, ",") } /Geometry:/ { g = $2 }
    END { print g "+" p[1] "+" p[2] }')
  echo "  the menu's native window: $geometry"
  [ "$geometry" = "${1}x${2}+0+0" ] || echo "the window is not the screen's size" >&2
}

run_at() {
  local w=$1 h=$2
  out=$root/build/screenshots/${w}x${h}
  rm -rf "$out"
  mkdir -p "$out"
  echo "${w}x${h}, scale $(factor "$w" "$h") -> $out"
  start_x "$w" "$h"
  shot 01-start
  sleep 2.8
  shot 02-menu
  window_size "$w" "$h"
  hover $((1320 + 500)) $((3360 + 400))
  shot 03-menu-citroen
  click 8880 6840 2775 495 0.3
  xdotool type --delay 80 "Sam"
  hover 9000 1000
  shot 04-menu-naam
  icon 9960 7560 1.2                                   # the information message
  shot 05-informatie
  key Return
  icon 1200 7560                                       # the music frame
  shot 06-muziekkeuze
  click $((240 + 720)) $((3960 + 2880)) 855 375 0.6    # its O.K.
  icon 480 7560 1.5                                    # the agreement window
  shot 07-overeenkomst
  click 4680 7440 3375 615 1.5

  # Window 1: the chain, its settings, the calculator.
  fruit 1; shot 11-reeksen
  icon 2640; shot 12-reeksen-instellingen
  click $((360 + 120)) $((6480 + 360)) 735 375 2
  icon 1920 7560 2; shot 13-rekenapparaat
  calc_keys "1 : 3 ="; shot 14-rekenapparaat-een-derde
  calc_close
  icon 480 7560 2; shot 15-help
  key ctrl+w; xdotool search --name "Hulp bij De Tallimore" windowunmap 2>/dev/null || true; sleep 0.5
  icon 3360

  # Windows 2, 3 and 5: waiting, their settings, a first exercise.
  exercise 2 kiezen 1920 2640 $((6120 + 600)) 2760 4920 1695 735
  exercise 3 figuurtjes 2640 3360 $((6120 + 600)) 1320 3480 1695 735

  # Window 4.
  fruit 4; shot 41-wisselen
  icon 1920; shot 42-wisselen-instellingen
  click $((360 + 120)) $((6480 + 360)) 735 375 2
  icon 2640

  exercise 5 rijtjes 1920 2640 $((6360 + 360)) 3240 1800 1695 735

  # Windows 6 to 9.
  fruit 6; shot 61-invullen
  icon 1920; shot 62-invullen-instellingen
  click $((360 + 2520)) $((6360 + 360)) 1095 495
  icon 2640
  exercise 7 toetsen 1920 2640 $((6000 + 720)) 1800 3480 1935 735
  fruit 8; shot 81-pervijf
  icon 2640; shot 82-pervijf-instellingen
  click $((360 + 2520)) $((6120 + 600)) 1095 495
  icon 1920 7560 2; shot 83-rekenapparaat2
  calc_keys "9 9 9 9 9 x 9 9 9 9 9 ="; shot 84-rekenapparaat2-product
  calc_keys "W 1 0 : 7 ="; shot 85-rekenapparaat2-breuk
  calc_close
  icon 3360
  exercise 9 piramide 3360 4080 $((6480 + 360)) 4920 3720 1935 735 7680

  # The end: the question, the score board, the end window.
  icon 2640 7560 1.2; shot 95-vraag
  key Return; sleep 0.8; shot 96-scorebord
  click 5400 7440 1695 720 0.8; shot 97-einde
  sleep 4
  if kill -0 "$prog" 2>/dev/null; then echo "the program did not end" >&2; fi
  stop
}

run_at 1280 1024
run_at 1920 1080
