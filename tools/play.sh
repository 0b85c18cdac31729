#!/usr/bin/env bash
# Sets everything up and starts the game: a window where there is a
# display, the headless autoplay otherwise. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh release
game=build/release/apps/paintduel/paintduel
if [ -n "${DISPLAY:-}" ]; then
  exec "$game" "$@"
else
  echo "No display: playing headless (autoplay of 3 stages)."
  exec "$game" --headless --autoplay 3 "$@"
fi
