#!/usr/bin/env bash
# Builds the game and writes a screenshot of every phase of a stage into
# docs/screenshots/ (or the folder given as the first argument): the main
# menu, settings, painting, the reveal, the judging, a won and a lost stage.
# The stage pictures come from the built-in player (--autoplay), which paints
# whatever item the first stage shows with that item's own colours, so the
# pictures follow the content. Every run is headless with a fixed seed and
# rendered offscreen through EGL, so the pictures are the same on every
# machine with Mesa. Also writes contact-sheet.png, all of them side by side,
# when ImageMagick's convert is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
preset="${PRESET:-release}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
if [ -z "${SKIP_BUILD:-}" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "${JOBS:-5}" --target paintduel >/dev/null
fi
game="build/$preset/apps/paintduel/paintduel"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# play NAME ARGS…: one headless run; its preferences start from
# $work/NAME-prefs.json when that file exists.
play() {
  local name="$1"
  shift
  "$game" --headless --seed 7 --prefs "$work/$name-prefs.json" "$@" >"$work/$name.log" 2>&1 || {
    cat "$work/$name.log" >&2
    exit 1
  }
}

# prefs NAME KEY VALUE: a preferences file holding one int.
prefs() {
  printf '{"values":{"%s":{"int":%s}},"version":1}\n' "$2" "$3" >"$work/$1-prefs.json"
}

# A won stage: the built-in player's picture of every phase.
prefs win debug_forceWin 1
play win --autoplay 1 --screenshot-every-phase "$work/win"
cp "$work/win/001-1-menu.png" "$out/main-menu.png"
cp "$work/win/001-2-painting.png" "$out/painting.png"
cp "$work/win/001-3-reveal.png" "$out/reveal.png"
cp "$work/win/001-4-judging.png" "$out/judging.png"
cp "$work/win/001-5-result.png" "$out/stage-won.png"

# A lost stage.
prefs lose debug_forceFail 1
play lose --autoplay 1 --screenshot-every-phase "$work/lose"
cp "$work/lose/001-5-result.png" "$out/stage-lost.png"

# The settings window over the main menu.
printf 'wait 2\nclick SettingsOpenButton\nwait 0.8\nscreenshot %s\n' "$out/settings.png" >"$work/settings.txt"
play settings --script "$work/settings.txt"

shots=(main-menu painting reveal judging stage-won stage-lost settings)
for s in "${shots[@]}"; do
  [ -f "$out/$s.png" ] || { echo "screenshots: $s.png was not written (no EGL driver?)" >&2; exit 1; }
done
if command -v convert >/dev/null; then
  files=()
  for s in "${shots[@]}"; do files+=("$out/$s.png"); done
  convert "${files[@]}" -resize 360x640 +append -define png:exclude-chunks=date,time "$out/contact-sheet.png"
fi
echo "screenshots: ${#shots[@]} pictures in $out"
