#!/usr/bin/env bash
# Installs what is missing, builds Brevano with its tests (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
# A lower folder must never use a higher one; fails before anything is built.
python3 scripts/check-layers.py

build_dir="${BREVANO_TEST_BUILD_DIR:-build-tests}"
jobs="$(nproc)"

cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DBREVANO_SANITIZE=ON \
    -DBREVANO_BUILD_TESTS=ON
cmake --build "$build_dir" --parallel "$jobs"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs"

# Every parser of outside input under the fuzzer for a short, fixed time (skipped without clang).
./fuzz/run.sh
