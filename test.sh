#!/usr/bin/env bash
# Installs what is missing, builds Brevano with its tests (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
# A lower folder must never use a higher one; fails before anything is built.
python3 scripts/check-layers.py

build_dir="${BREVANO_TEST_BUILD_DIR:-build-tests}"
jobs="$(nproc)"

# Line tables are all a sanitizer report needs; full debug information doubles the links.
# Each library is compiled a few files to a unit: the toolkit's templates are instantiated once
# per unit instead of once per file.
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DCMAKE_UNITY_BUILD=ON \
    -DBREVANO_SANITIZE=ON \
    -DBREVANO_BUILD_TESTS=ON \
    -DBREVANO_BUILD_BENCH=OFF
cmake --build "$build_dir" --parallel "$jobs"
# The pixel tests draw real windows with Mesa: under the sanitizers they take three times as long,
# so they run in the second build below.
# A test waits for windows, timers and other processes about a quarter of its time: one more
# at once keeps the cores busy.
ctest --test-dir "$build_dir" --output-on-failure --parallel "$((jobs + 1))" -E '^qml_pixels_'

# The tests that play media once more in a build without sanitizers: AddressSanitizer's allocator
# stands in for glibc's heap checks, so a media back end that corrupts the heap passes unseen there.
# The pixel tests run here too, in real windows, under the same heap checks.
media_dir="${build_dir}-media"
media_targets=(qml_quicktests media_tst_backgroundservice media_tst_linkedreader
    media_tst_videoposters output_tst_livecameras show_tst_showcontroller app_tst_medialog)
media_tests='^(qml_quick_(backgroundlayer|boardmenus|director|liveshortcuts|networkview|nosound'
media_tests+='|regiaview|slideview|textlayer|videoguard)|qml_pixels_.*'
media_tests+='|media_(backgroundservice|linkedreader|videoposters)|output_livecameras'
media_tests+='|show_showcontroller|app_medialog)$'
# The fonts the first build fetched serve this one too.
mkdir -p "$media_dir"
if [ -d "$build_dir/bundled-fonts" ]; then
    cp -rnT "$build_dir/bundled-fonts" "$media_dir/bundled-fonts"
fi
# Unoptimised, without debug information and with the documents compiled when loaded, the
# quickest build to make: the faults looked for here are in the libraries, and a crash still names
# the function. The benchmark programs are built here too, so they keep compiling.
cmake -S . -B "$media_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0" \
    -DCMAKE_UNITY_BUILD=ON \
    -DBREVANO_SANITIZE=OFF \
    -DBREVANO_QML_CACHEGEN=OFF \
    -DBREVANO_BUILD_TESTS=ON \
    -DBREVANO_BUILD_BENCH=ON
cmake --build "$media_dir" --parallel "$jobs" --target "${media_targets[@]}" brevano_benchmarks
ctest --test-dir "$media_dir" --output-on-failure --parallel "$jobs" -R "$media_tests"

# Every parser of outside input under the fuzzer for a short, fixed time (skipped without clang).
./fuzz/run.sh
