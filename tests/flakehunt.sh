#!/usr/bin/env bash
# Runs the whole CTest suite of a build folder several times, optionally beside a CPU load, and
# prints for each test how many runs it failed: a test that gives two answers shows up here.
#
#   tests/flakehunt.sh BUILD_DIR [-n RUNS] [--stress] [-j JOBS] [-- CTEST_ARGS...]
#
#   -n RUNS    how many whole runs (default 5)
#   --stress   keep every core busy twice over (stress-ng --cpu 2×nproc) during each run
#   -j JOBS    tests at once (default nproc + 1, as the test command)
#   CTEST_ARGS passed to ctest, e.g. -E '^qml_pixels_' for the sanitizer build's share
#
# The logs of every run stay in BUILD_DIR/flakehunt/<date>/ (ctest's output, the failed tests,
# the load sampled every 30 s).
set -euo pipefail

usage() {
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

[ $# -ge 1 ] || usage
build_dir="$1"
shift
runs=5
stress=0
jobs="$(($(nproc) + 1))"
ctest_args=()
while [ $# -gt 0 ]; do
    case "$1" in
    -n) runs="${2:?}"; shift 2 ;;
    --stress) stress=1; shift ;;
    -j) jobs="${2:?}"; shift 2 ;;
    --) shift; ctest_args=("$@"); break ;;
    *) usage ;;
    esac
done
[ -f "$build_dir/CTestTestfile.cmake" ] || { echo "flakehunt: no CTest suite in $build_dir" >&2; exit 2; }
if [ "$stress" = 1 ] && ! command -v stress-ng >/dev/null; then
    echo "flakehunt: --stress needs stress-ng (apt-get install stress-ng)" >&2
    exit 2
fi

logs="$build_dir/flakehunt/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs"
load_pid=""
stress_pid=""
cleanup() {
    [ -n "$load_pid" ] && kill "$load_pid" 2>/dev/null || true
    [ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

summary="$logs/summary.txt"
: >"$summary"
for run in $(seq 1 "$runs"); do
    if [ "$stress" = 1 ]; then
        stress-ng --cpu "$((2 * $(nproc)))" --quiet &
        stress_pid=$!
    fi
    # The one-minute load average, every 30 s while the run lasts.
    (while :; do cut -d' ' -f1 /proc/loadavg; sleep 30; done) >"$logs/load-$run.txt" &
    load_pid=$!
    start=$(date +%s)
    status=0
    ctest --test-dir "$build_dir" --parallel "$jobs" --output-on-failure "${ctest_args[@]}" \
        >"$logs/ctest-$run.txt" 2>&1 || status=$?
    end=$(date +%s)
    kill "$load_pid" 2>/dev/null || true
    wait "$load_pid" 2>/dev/null || true
    load_pid=""
    if [ -n "$stress_pid" ]; then
        kill "$stress_pid" 2>/dev/null || true
        wait "$stress_pid" 2>/dev/null || true
        stress_pid=""
    fi
    failed_file="$build_dir/Testing/Temporary/LastTestsFailed.log"
    if [ "$status" -ne 0 ] && [ -f "$failed_file" ]; then
        cut -d: -f2- "$failed_file" >"$logs/failed-$run.txt"
    else
        : >"$logs/failed-$run.txt"
    fi
    total=$(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/ctest-$run.txt" \
        | grep -Eo '[0-9]+$' || echo '?')
    loads=$(sort -n "$logs/load-$run.txt" | sed -n '1p;$p' | paste -sd' ')
    line=$(printf 'run %d: %d of %s failed, load %s, %.1f min%s' "$run" \
        "$(wc -l <"$logs/failed-$run.txt")" "$total" "${loads/ /–}" \
        "$(awk -v s="$((end - start))" 'BEGIN { print s / 60 }')" "$([ "$stress" = 1 ] && echo ', beside stress-ng' || true)")
    echo "$line" | tee -a "$summary"
done

echo
if cat "$logs"/failed-*.txt | grep -q .; then
    echo "failed runs per test (of $runs):" | tee -a "$summary"
    cat "$logs"/failed-*.txt | sort | uniq -c | sort -rn | tee -a "$summary"
    exit 1
fi
echo "every test passed in all $runs runs" | tee -a "$summary"
