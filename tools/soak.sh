#!/usr/bin/env bash
# Plays N whole stages with the built-in player (--autoplay N) in one run
# of the AddressSanitizer + UndefinedBehaviorSanitizer build, from a fresh
# preferences file, and checks that nothing was lost or piled up:
#   - the run ends by itself, with exit code 0 and no sanitizer report
#     (memory error, undefined behaviour, or a leak at exit);
#   - every stage starts with as many live objects and channel
#     subscriptions as every other stage of the same item (--print-live;
#     items differ in their number of paint blobs);
#   - every "missionStarted" analytics event is followed by exactly one
#     "missionCompleted" or "missionFailed" before the next stage starts,
#     and the player's own log agrees on each result;
#   - the stored "Stage" equals the number of stages won.
# Prints a summary and exits 1 when a check fails. The run's files stay in
# the folder it names when a check fails.
#
# Usage: tools/soak.sh N [SEED]   (default seed 1)
#   PD_SOAK_BUILD=0   use build/asan-ubsan as it is, without building it first
#   PD_JOBS=N         caps the parallel jobs of that build (default: every processor)
set -euo pipefail
cd "$(dirname "$0")/.."

stages="${1:-}"
seed="${2:-1}"
if ! [[ "$stages" =~ ^[1-9][0-9]*$ ]] || ! [[ "$seed" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/soak.sh N [SEED]   (N stages, at least 1)" >&2
    exit 2
fi

exe=build/asan-ubsan/apps/paintduel/paintduel
if [ "${PD_SOAK_BUILD:-1}" != 0 ]; then
    cmake --preset asan-ubsan >/dev/null
    cmake --build --preset asan-ubsan -j "${PD_JOBS:-$(nproc)}" --target paintduel >/dev/null
fi
if [ ! -x "$exe" ]; then
    echo "soak: no $exe (build the asan-ubsan preset first)" >&2
    exit 2
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/paintduel-soak.XXXXXX")
log="$dir/run.log"
analytics="$dir/analytics.jsonl"
prefs="$dir/prefs.json"

start=$(date +%s.%N)
set +e
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ALSOFT_DRIVERS=null \
    "$exe" --headless --autoplay "$stages" --seed "$seed" --prefs "$prefs" --analytics "$analytics" --print-live \
    >"$log" 2>&1
code=$?
set -e
end=$(date +%s.%N)

failures=()
fail() { failures+=("$1"); }

# 1. The run and the sanitizers.
[ "$code" -eq 0 ] || fail "the run exited with code $code"
reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer' "$log" || true)
[ "$reports" -eq 0 ] || fail "$reports sanitizer report line(s)"

# 2. The player's own account: one line per stage played.
played=$(grep -c '\] Autoplay: stage ' "$log" || true)
won=$(grep -c '\] Autoplay: stage .*": won after ' "$log" || true)
lost=$(grep -c '\] Autoplay: stage .*": lost after ' "$log" || true)
frames=$(sed -nE 's/.*": (won|lost) after ([0-9]+) frames.*/\2/p' "$log" | awk '{s += $1} END {print s + 0}')
[ "$played" -eq "$stages" ] || fail "the player reported $played of $stages stages"

# 3. Live objects and subscriptions at the start of every stage, by item.
live=$(sed -nE 's/.*Live at stage [0-9]+ \(item "([^"]*)"\): ([0-9]+) objects, ([0-9]+) subscriptions in ([0-9]+) channels.*/\1 \2 \3 \4/p' "$log")
starts=$(printf '%s\n' "$live" | grep -c . || true)
[ "$starts" -ge "$stages" ] || fail "live counts at the start of $starts stages, expected $stages or more"
uneven=$(printf '%s\n' "$live" | awk 'NF == 4 {
        key = $1; counts = $2 " " $3 " " $4
        if (!(key in first)) first[key] = counts
        else if (first[key] != counts) { print key ": " first[key] " then " counts; exit }
    }')
[ -z "$uneven" ] || fail "the live objects, subscriptions and channels at a stage start changed for item $uneven"
by_item=$(printf '%s\n' "$live" | awk 'NF == 4 && !($1 in seen) { seen[$1] = 1; printf "%s%s %s/%s", sep, $1, $2, $3; sep = ", " }')

# 4. Analytics: each stage started once and ended once, in turn.
missions=$(grep -oE '"event":"mission(Started|Completed|Failed)"' "$analytics" 2>/dev/null | sed -E 's/.*"mission([A-Za-z]+)"/\1/' || true)
pairing=$(printf '%s\n' "$missions" | awk '
    $0 == "Started"   { if (open) { print "a stage started before the last one ended"; exit } open = 1; started++ }
    $0 == "Completed" || $0 == "Failed" {
        if (!open) { print "a stage ended that had not started"; exit }
        open = 0; if ($0 == "Completed") completed++; else failed++
    }
    END { if (open) print "the last stage started never ended" }')
started=$(printf '%s\n' "$missions" | grep -c '^Started$' || true)
completed=$(printf '%s\n' "$missions" | grep -c '^Completed$' || true)
failed=$(printf '%s\n' "$missions" | grep -c '^Failed$' || true)
[ -z "$pairing" ] || fail "analytics: $pairing"
[ "$started" -eq "$stages" ] || fail "analytics: $started missionStarted for $stages stages"
[ "$completed" -eq "$won" ] && [ "$failed" -eq "$lost" ] ||
    fail "analytics: $completed completed and $failed failed, the player saw $won won and $lost lost"

# 5. Stored progress: the number of the next stage is the number of wins.
stored=$(tr -d ' \n' <"$prefs" 2>/dev/null | sed -nE 's/.*"Stage":\{"int":(-?[0-9]+)\}.*/\1/p')
[ "${stored:-0}" -eq "$won" ] || fail "\"Stage\" stored as ${stored:-none}, with $won stages won"

seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
echo "soak: $stages stages (seed $seed) in ${seconds} s under asan-ubsan: $won won, $lost lost, $frames frames"
echo "soak: sanitizer reports $reports; exit code $code"
echo "soak: live objects/subscriptions at every stage start, per item: $by_item"
echo "soak: analytics $started started, $completed completed, $failed failed; \"Stage\" stored ${stored:-none}"
if [ ${#failures[@]} -gt 0 ]; then
    for f in "${failures[@]}"; do echo "soak: FAILED: $f" >&2; done
    echo "soak: the run's log, analytics and preferences are in $dir" >&2
    exit 1
fi
rm -rf "$dir"
echo "soak: every check passed"
