#!/usr/bin/env bash
# Runs every benchmark program once per library size and prints their JSON lines.
#   bench/run.sh [songs ...]          sizes, default: 1000 5000 20000
#   BREVANO_BENCH_DIR                 folder of the built programs (default: build-release/bench)
#   BREVANO_BENCH_EVENTS              events in each generated library (default: 200)
# The libraries are generated in a temporary folder that is removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

bin="${BREVANO_BENCH_DIR:-build-release/bench}"
events="${BREVANO_BENCH_EVENTS:-200}"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 5000 20000)

for program in generate bible songs library slides show startup presentations media panels audio editors pptx relink lists live imports importlive; do
    if [ ! -x "$bin/bench_$program" ]; then
        echo "bench: $bin/bench_$program is missing; build the project first (see bench/README.md)" >&2
        exit 2
    fi
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/brevano-bench.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# The start-up and the live figures are timed on a real display: Xvfb when there is none.
displayed() {
    # Settings of its own, so a benchmark never changes the operator's.
    export XDG_CONFIG_HOME="$scratch/config"
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
    fi
}

displayed "$bin/bench_startup" --library "$scratch/nuova"
rm -rf "$scratch/nuova"
"$bin/bench_bible" --bible web
"$bin/bench_slides"
"$bin/bench_presentations"
"$bin/bench_pptx"
"$bin/bench_media"
"$bin/bench_audio"
# Libraries of their own: 5,000 songs and a new one, then 1,000 songs with the countdown on air.
"$bin/bench_imports"
displayed "$bin/bench_importlive"
"$bin/bench_editors"
"$bin/bench_relink"
"$bin/bench_lists"
for songs in "${sizes[@]}"; do
    library="$scratch/libreria-$songs"
    "$bin/bench_generate" --songs "$songs" --events "$events" --out "$library"
    "$bin/bench_songs" --songs "$songs"
    "$bin/bench_library" --library "$library"
    "$bin/bench_show" --library "$library"
    displayed "$bin/bench_startup" --library "$library"
    # A few minutes each: on the first size only.
    if [ "$songs" = "${sizes[0]}" ]; then
        displayed "$bin/bench_live" --library "$library"
    fi
    XDG_CONFIG_HOME="$scratch/config" "$bin/bench_panels" --library "$library"
    rm -rf "$library"
done
