#!/usr/bin/env bash
# Runs bench_network in "programma" and in "testo", each time in a scratch folder holding a copy
# of the program and the stand-in network video library as "libomt.so", offscreen with the
# software renderer, on a library seeded at the first start.
#   bench/network.sh [seconds]        length of each phase, default 10
#   BREVANO_BENCH_DIR                 folder of the built programs (default: build-release/bench)
#   BREVANO_STANDIN                   the stand-in library (default: <that build>/tests/output/libomtstandin_full.so)
set -euo pipefail
cd "$(dirname "$0")/.."

bin="${BREVANO_BENCH_DIR:-build-release/bench}"
standin="${BREVANO_STANDIN:-$bin/../tests/output/libomtstandin_full.so}"
seconds="${1:-10}"
for file in "$bin/bench_network" "$standin"; do
    if [ ! -f "$file" ]; then
        echo "bench: $file is missing; build bench_network and omtstandin_full first" >&2
        exit 2
    fi
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/brevano-bench-network.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp "$bin/bench_network" "$scratch/"
cp "$standin" "$scratch/libomt.so"

for content in programma testo; do
    rm -rf "$scratch/config" "$scratch/libreria"
    # Settings of its own, so a benchmark never changes the operator's; the stand-in's log off.
    env -u QUORVELLA_OMT_LOG XDG_CONFIG_HOME="$scratch/config" \
        QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        "$scratch/bench_network" --library "$scratch/libreria" --sfondi "$scratch/sfondi" \
        --content "$content" --seconds "$seconds" | grep '^{"bench"'
done
