#!/usr/bin/env bash
# Runs one test executable in real windows: a virtual X display of its own drawn with Mesa's
# OpenGL, in the throw-away home of run-isolated.sh. Xvfb picks the display number itself
# (-displayfd): guessing a free number, as xvfb-run -a does, races when tests start together.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brevano-x.XXXXXX")
fifo="$scratch/display"
mkfifo "$fifo"
# A test may ask for further screens: BREVANO_XVFB_SCREENS lists their sizes ("1920x1200x24"),
# each one more X screen of the display, which the toolkit lists as one more screen.
extra=()
for size in ${BREVANO_XVFB_SCREENS:-}; do
    extra+=(-screen "$((${#extra[@]} / 2 + 1))" "$size")
done
Xvfb -displayfd 3 -screen 0 1920x1080x24 "${extra[@]}" -nolisten tcp 3>"$fifo" 2>"$scratch/xvfb.log" &
server=$!
cleanup() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
display=""
read -r -t 120 display <"$fifo" || true
if [ -z "$display" ]; then
    echo "run-window.sh: the virtual X display did not start" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi QSG_RHI_BACKEND=opengl \
    LIBGL_ALWAYS_SOFTWARE=1 "$here/run-isolated.sh" "$@"
