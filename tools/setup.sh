#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Runs apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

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
  # The web build (Emscripten; pyftsubset from fonttools subsets the font;
  # node runs the build's painting check) and its browser tests (Chromium,
  # driven by playwright-core from npm).
  emscripten nodejs npm fonttools chromium
)

# A name counts as present when a package of that name is installed or an
# installed package provides it (a Node.js build that carries its own npm
# provides npm, and conflicts with Debian's).
provided=" $(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | sed -n 's/^install ok installed|//p' |
  tr ',\n' '  ' | sed 's/([^)]*)//g') "
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  [[ "$provided" == *" $p "* ]] || missing+=("$p")
done

# The browser tests' one npm package (web/package-lock.json), installed
# into web/node_modules when it is missing or the lock file has changed.
# playwright-core brings no browser; the tests use Debian's Chromium.
install_web_packages() {
  local stamp=web/node_modules/.package-lock.json
  if [ -f "$stamp" ] && [ "$stamp" -nt web/package-lock.json ]; then
    return 0
  fi
  echo "Installing the browser tests' npm packages (web/)"
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

if [ ${#missing[@]} -eq 0 ]; then
  install_web_packages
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
install_web_packages
