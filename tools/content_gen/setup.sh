#!/usr/bin/env bash
# Installs the Debian packages the content generators need (not needed for a
# normal build of the game): cairo and FreeType for pictures, sox with its
# Ogg Vorbis and MP3 (LAME) handlers for sound clips, SDL_mixer to check that
# the clips decode, python3 for tables.
set -euo pipefail

# The build's own packages, plus these.
exec "$(dirname "$0")/../../scripts/setup.sh" \
  libcairo2-dev libfreetype-dev libsdl2-mixer-dev \
  sox libsox-fmt-base libsox-fmt-mp3 \
  python3
