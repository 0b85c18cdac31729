#!/usr/bin/env bash
# Sets everything up and starts the game: in a window where there is a
# display, otherwise headless, with the built-in player playing three stages
# at full speed while the log says what happened. Extra arguments go to the
# game (see paintduel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh release
game=build/release/apps/paintduel/paintduel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
echo "play: no display; the built-in player plays three stages headless" >&2
exec "$game" --headless --autoplay 3 --seconds 300 "$@"
