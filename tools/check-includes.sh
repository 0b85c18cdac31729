#!/usr/bin/env bash
# Checks the include rules of the layers and lists every include that breaks
# one; exits 1 if there is any.
#
#   engine/     includes nothing from packages/, game/ or apps/
#   packages/   includes nothing from game/ or apps/
#   game/widgets/   (generic widgets, below the subsystems) includes no
#                   other game/ folder
#   game/<subsystem>/   includes from another game/<folder>/ only its
#                   *Channels.h and *Config.h headers, game/widgets/, and
#                   game/localisation/TranslationLookup.h (the translation
#                   lookup every label makes)
#   game/scenes/    wires the scenes and may include anything
#
# Quoted includes in these layers name their file from the repository root
# ("game/ui/Window.h"), so a relative include is reported as well.
#
# Usage: tools/check-includes.sh [ROOT]   (default: the repository)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

failures=0
report() {
    echo "$1:$2: $3" >&2
    failures=$((failures + 1))
}

# One "file:line:included/path" line per quoted include.
while IFS=: read -r file line included; do
    layer="${file%%/*}"
    case "$included" in
        engine/* | packages/* | game/* | apps/*) ;;
        *)
            report "$file" "$line" "\"$included\" is not named from the repository root"
            continue
            ;;
    esac
    target_layer="${included%%/*}"
    case "$layer" in
        engine)
            if [ "$target_layer" != engine ]; then
                report "$file" "$line" "the engine includes \"$included\" from the layers above it"
            fi
            ;;
        packages)
            if [ "$target_layer" = game ] || [ "$target_layer" = apps ]; then
                report "$file" "$line" "a package includes \"$included\" from the layers above it"
            fi
            ;;
        game)
            [ "$target_layer" = apps ] && report "$file" "$line" "the game includes \"$included\" from apps/"
            [ "$target_layer" = game ] || continue
            rest="${file#game/}"
            folder="${rest%%/*}"
            target_rest="${included#game/}"
            target_folder="${target_rest%%/*}"
            [ "$folder" = scenes ] && continue
            [ "$folder" = "$target_folder" ] && continue
            if [ "$folder" = widgets ]; then
                report "$file" "$line" "a widget includes \"$included\" from game/$target_folder/ above it"
                continue
            fi
            [ "$target_folder" = widgets ] && continue
            [ "$included" = game/localisation/TranslationLookup.h ] && continue
            case "$included" in
                *Channels.h | *Config.h) ;;
                *) report "$file" "$line" "game/$folder/ includes \"$included\": another subsystem's header other than *Channels.h or *Config.h" ;;
            esac
            ;;
    esac
done < <(grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' engine packages game |
         sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"$/:\1/')

if [ "$failures" -gt 0 ]; then
    echo "check-includes: $failures include(s) break the layer rules" >&2
    exit 1
fi
echo "check-includes: engine/, packages/ and game/ keep the layer rules"
