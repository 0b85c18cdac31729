#!/usr/bin/env bash
# Sets everything up and runs every check: the include rules of the layers
# and the formatting, then the release build and the AddressSanitizer +
# UndefinedBehaviorSanitizer build, each with all of CTest, then a soak of
# fifty stages in that sanitizer build (tools/soak.sh), then the web
# build (paintduel.html, with its size gate) and its browser tests in
# Chromium (skipped, saying so, where Chromium is missing). A failing check
# or test run does not stop the others; the script exits 1 at the end if
# any failed. PD_JOBS=N caps the parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${PD_JOBS:-$(nproc)}"
tools/setup.sh

failed=()
tools/check-includes.sh || failed+=("include rules")
tools/check-format.sh || failed+=("formatting")
for preset in release asan-ubsan; do
  echo "== $preset =="
  PD_JOBS="$jobs" tools/build.sh "$preset"
  ctest --preset "$preset" -j "$jobs" || failed+=("ctest $preset")
done
# Fifty whole stages in the sanitizer build just made: no leak, no lost or
# piled-up object, every stage started and ended once.
echo "== soak =="
PD_SOAK_BUILD=0 tools/soak.sh 50 || failed+=("soak")

echo "== web =="
if PD_JOBS="$jobs" tools/build.sh web; then
  # One test file at a time: pages rendering side by side in software WebGL
  # slow each other down.
  (cd web && node --test --test-concurrency=1 tests/) || failed+=("browser tests")
else
  failed+=("web build")
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
echo "every check and test passed"
