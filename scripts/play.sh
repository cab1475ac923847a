#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game, which
# runs in the caller's folder, so relative paths in them mean what they say.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$repo"
  scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target spider
)
exec "$repo/build/default/spider" "$@"
