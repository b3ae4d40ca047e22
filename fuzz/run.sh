#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short, fixed time on seeds taken from the
# test fixtures. Fails on a crash, a sanitizer report, a time-out or a broken property, and prints
# the input that showed it.
#   BREVANO_FUZZ_SECONDS    time per target (default 20)
#   BREVANO_FUZZ_BUILD_DIR  build folder (default build-fuzz)
#   BREVANO_FUZZ_JOBS       targets running at the same time (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ > /dev/null 2>&1; then
    echo "fuzz: clang++ is not installed, the fuzz targets are skipped"
    exit 0
fi

seconds="${BREVANO_FUZZ_SECONDS:-20}"
build_dir="${BREVANO_FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${BREVANO_FUZZ_JOBS:-$(nproc)}"
started=$SECONDS

cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$build_dir" --parallel "$jobs"
built=$SECONDS

work="$build_dir/runs"
rm -rf "$work"
mkdir -p "$work"

# seeds <target> <find arguments...>: copies the matching fixture files into the target's seeds.
seeds() {
    local dir="$work/$1-seeds" n=0 file
    shift
    mkdir -p "$dir"
    while IFS= read -r -d '' file; do
        n=$((n + 1))
        cp "$file" "$dir/$n-$(basename "$file")"
    done < <(find "$@" -type f -print0)
}
seeds songtext tests/fixtures/songs resources/seme -name '*.txt'
seeds openlyrics tests/fixtures/openlyrics -name '*.xml'
seeds documents tests/fixtures/library resources/seme -name '*.json'
seeds osis tests/fixtures/bibbie -name '*.xml'
seeds references tests/fixtures/riferimenti
seeds passages tests/fixtures/passi
seeds propresenter tests/fixtures/propresenter -name '*.pro'
seeds zip tests/fixtures/zip
seeds playlists tests/fixtures/playlists
seeds pptx tests/fixtures/pptx -name '*.txt'
targets=(songtext openlyrics documents osis references passages
    propresenter
    zip playlists pptx)

# Options of single targets. The ZIP reader bounds every allocation by what the file holds.
declare -A options=(
    [zip]="-malloc_limit_mb=64"
)

# Whole stacks for every allocation, so the suppressions below can name the toolkit's font caches.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:fast_unwind_on_malloc=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}"

run() {
    local out="$work/$1"
    mkdir -p "$out-corpus"
    local status=0
    # shellcheck disable=SC2086
    "$build_dir/fuzz_$1" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        ${options[$1]:-} -artifact_prefix="$out-" "$out-corpus" "$out-seeds" > "$out.log" 2>&1 \
        || status=$?
    echo "$status" > "$out.status"
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    out="$work/$target"
    status="$(cat "$out.status")"
    runs="$(grep -o 'Done [0-9]* runs' "$out.log" | tail -n 1 || true)"
    if [ "$status" -eq 0 ]; then
        echo "fuzz_$target: ok (${runs:-no summary})"
        continue
    fi
    failed=1
    echo "fuzz_$target: FAILED (exit $status); the end of its log:"
    tail -n 60 "$out.log"
    for input in "$out"-crash-* "$out"-timeout-* "$out"-leak-* "$out"-oom-*; do
        [ -e "$input" ] || continue
        echo "--- input $input ($(wc -c < "$input") bytes), as text:"
        cat -v "$input"
        echo
        echo "--- as base64:"
        base64 -w 0 "$input"
        echo
    done
done

echo "fuzz: built in $((built - started)) s, ran in $((SECONDS - built)) s"
exit "$failed"
