#!/usr/bin/env bash
# Installs the Debian packages the content generators need (not needed for a
# normal build of the game): cairo and FreeType for pictures, sox with its
# Ogg Vorbis and MP3 (LAME) handlers for sound clips, SDL_mixer to check that
# the clips decode, python3 for tables.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libcairo2-dev libfreetype-dev fonts-dejavu-core libsdl2-mixer-dev
  sox libsox-fmt-base libsox-fmt-mp3
  python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "content_gen setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
