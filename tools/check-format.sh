#!/usr/bin/env bash
# Lists the C++ files that clang-format 14 with the repository's
# .clang-format would change, and exits 1 if there is any. Checks the files
# git knows (tracked or new, not ignored), or every .h/.cpp outside build/
# when this is not a git checkout.
#
# Usage: tools/check-format.sh        (fix a listed file: clang-format-14 -i FILE)
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
        formatter="$candidate"
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "check-format: clang-format 14 is not installed (tools/setup.sh installs it)" >&2
    exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list_files() { git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp'; }
else
    list_files() { find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -type f -print0 | sed -z 's#^\./##'; }
fi

# Each file whose formatted text differs from what is on disk, in order.
unformatted=$(list_files | xargs -0 -r -n 16 -P 4 sh -c '
    formatter=$1; shift
    for f in "$@"; do
        [ -f "$f" ] || continue
        "$formatter" --style=file "$f" | cmp -s - "$f" || echo "$f"
    done' sh "$formatter" | sort)

if [ -n "$unformatted" ]; then
    echo "$unformatted"
    echo "check-format: $(echo "$unformatted" | wc -l) file(s) are not formatted with $formatter" >&2
    exit 1
fi
echo "check-format: every C++ file is formatted"
