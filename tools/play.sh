#!/usr/bin/env bash
# Sets everything up and starts the game. This build runs headless: the
# built-in player plays three stages at full speed and the log says what
# happened. Extra arguments go to the game (see paintduel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh release
exec build/release/apps/paintduel/paintduel --headless --autoplay 3 --seconds 300 "$@"
