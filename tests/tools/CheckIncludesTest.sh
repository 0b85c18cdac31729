#!/usr/bin/env bash
# The include check passes on the repository and reports, on a small tree
# with one broken rule of each kind, exactly those includes.
set -euo pipefail
root="$1"
check="$root/tools/check-includes.sh"

"$check" "$root" >/dev/null

set +e
reported=$("$check" "$root/tests/tools/include-rules" 2>&1 >/dev/null | grep -v '^check-includes:' | sort)
set -e
expected='engine/core/Bad.h:1: the engine includes "game/ui/Window.h" from the layers above it
game/ui/Bad.cpp:1: "Local.h" is not named from the repository root
game/ui/Bad.cpp:2: game/ui/ includes "game/stages/StagesController.h": another subsystem'"'"'s header other than *Channels.h or *Config.h
game/widgets/Bad.h:1: a widget includes "game/ui/ScreenAdapter.h" from game/ui/ above it
packages/di/Bad.h:1: a package includes "apps/paintduel/RunOptions.h" from the layers above it'
if [ "$reported" != "$expected" ]; then
    echo "unexpected report:"
    echo "$reported"
    echo "expected:"
    echo "$expected"
    exit 1
fi
if "$check" "$root/tests/tools/include-rules" >/dev/null 2>&1; then
    echo "the check passed a tree that breaks the rules"
    exit 1
fi
echo "the include check reports each broken rule"
