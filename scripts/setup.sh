#!/usr/bin/env bash
# Installs what the build, the program and the tests need; only what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
  libgl1-mesa-dev libxkbcommon-dev
  fonts-liberation fontconfig
  libsdl2-dev libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont libasound2-dev
  libgif-dev
  libgtest-dev libgmock-dev googletest
  clang libclang-rt-dev
  xvfb xauth xdotool python3
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
