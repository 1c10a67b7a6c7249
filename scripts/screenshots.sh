#!/usr/bin/env bash
# Starts the program in a real window under Xvfb and photographs the start-up
# window and the menu into build/screenshots-x11/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots-x11
mkdir -p "$out"
Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $prog $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:97 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
sleep 1
(cd build/program && exec ./Tallimore) &
prog=$!
sleep 1.5
build/tools/screenshot/grab_screen "$out/intro.png"
sleep 3
build/tools/screenshot/grab_screen "$out/menu.png"
kill -0 $prog && echo "program still running: ok"
