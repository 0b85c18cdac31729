#!/usr/bin/env bash
# Sets everything up and runs every test: the release build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
for preset in release asan-ubsan; do
  echo "== $preset =="
  tools/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
