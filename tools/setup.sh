#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libstb-dev
  clang-format-14
  libopenal-dev
  # The window and the renderer: GLFW, OpenGL ES 3 and EGL, Mesa's drivers
  # (llvmpipe renders where there is no GPU, also offscreen without X).
  libglfw3-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  # The UI font (Comfortaa: Latin with accents, Cyrillic, Greek) and its fallback.
  fonts-comfortaa fonts-dejavu-core
  # A virtual display and a robot finger for the windowed tests; xdg-open
  # opens the legal pages in the desktop's browser.
  xvfb xdotool xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
