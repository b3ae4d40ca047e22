#!/usr/bin/env bash
# Installs what is missing, builds Brevano (Release) and starts it. Arguments go to the program,
# e.g. ./run.sh --finestra --libreria ~/Prova
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'TEXT'
run.sh: there is no display to show the windows on. Either
  xvfb-run -a -s "-screen 0 1920x1080x24" ./run.sh --finestra     (a virtual display)
or
  QT_QPA_PLATFORM=offscreen ./run.sh --finestra                   (no windows at all)
TEXT
    exit 1
fi

build_dir="${BREVANO_BUILD_DIR:-build-release}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANO_BUILD_TESTS=OFF -DBREVANO_DEMO=ON
cmake --build "$build_dir" --parallel "$(nproc)" --target brevano
exec "$build_dir/app/brevano" "$@"
