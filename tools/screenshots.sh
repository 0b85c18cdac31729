#!/usr/bin/env bash
# Builds the game and writes a screenshot of every phase of a stage into
# docs/screenshots/ (or the folder given as the first argument): the main
# menu, settings, painting, the reveal, the judging, a won and a lost stage.
# Each picture comes from a headless run with a fixed seed, rendered
# offscreen through EGL, so the pictures are the same on every machine with
# Mesa. Also writes contact-sheet.png, all of them side by side, when
# ImageMagick's convert is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
preset="${PRESET:-release}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
if [ -z "${SKIP_BUILD:-}" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "${JOBS:-6}" --target paintduel >/dev/null
fi
game="build/$preset/apps/paintduel/paintduel"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# stroke X1 Y1 X2 Y2 …: a held stroke through the points, armed first (the
# brush paints once the finger has been down for a moment), about 0.6 s per
# segment.
stroke() {
  local x=$1 y=$2
  shift 2
  printf 'down %s %s\nwait 0.8\n' "$x" "$y"
  while [ $# -ge 2 ]; do
    awk -v x0="$x" -v y0="$y" -v x1="$1" -v y1="$2" 'BEGIN {
      for (i = 1; i <= 36; i++) printf "move %d %d\n", x0 + (x1 - x0) * i / 36, y0 + (y1 - y0) * i / 36 }'
    x=$1 y=$2
    shift 2
  done
  printf 'up\n'
}

# Paints the first stage's apple: a red body, a green leaf, a brown stem.
paint="
click StartGameButton
wait 1.2
$(stroke 300 690 420 690 300 720 430 745 300 770 430 800 320 830 420 850)
click PaintBlob1
wait 0.7
$(stroke 380 860 420 900 440 930 400 900)
click PaintBlob2
wait 0.7
$(stroke 365 845 372 900 366 845)
wait 0.4
"

run() {  # run NAME SCRIPT: plays SCRIPT headless with fresh preferences
  local name="$1" script="$work/$1.txt"
  printf '%s\n' "$2" >"$script"
  "$game" --headless --seed 7 --prefs "$work/$name-prefs.json" --script "$script" >"$work/$name.log" 2>&1 || {
    cat "$work/$name.log" >&2
    exit 1
  }
}

run win "
pref int debug_forceWin 1
wait 2
screenshot $out/main-menu.png
click SettingsOpenButton
wait 0.8
screenshot $out/settings.png
click SettingsCloseButton
wait 0.8
$paint
screenshot $out/painting.png
click PaintingFinishButton
wait 1.2
tap 360 640
wait 1.6
screenshot $out/reveal.png
tap 360 640
wait 5.4
screenshot $out/judging.png
wait 2.6
screenshot $out/stage-won.png
"

run lose "
pref int debug_forceFail 1
wait 1
$paint
click PaintingFinishButton
wait 1.2
tap 360 640
wait 1.2
tap 360 640
wait 9
screenshot $out/stage-lost.png
"

shots=(main-menu painting reveal judging stage-won stage-lost settings)
for s in "${shots[@]}"; do
  [ -f "$out/$s.png" ] || { echo "screenshots: $s.png was not written (no EGL driver?)" >&2; exit 1; }
done
if command -v convert >/dev/null; then
  files=()
  for s in "${shots[@]}"; do files+=("$out/$s.png"); done
  convert "${files[@]}" -resize 360x640 +append "$out/contact-sheet.png"
fi
echo "screenshots: ${#shots[@]} pictures in $out"
