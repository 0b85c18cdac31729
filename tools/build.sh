#!/usr/bin/env bash
# Configures and builds one CMake preset (default: release). PD_JOBS=N caps
# the parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${PD_JOBS:-$(nproc)}"
