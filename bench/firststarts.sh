#!/usr/bin/env bash
# Starts the program N times, each on a new home of its own under Xvfb, and counts per start the
# decoder's "partial file" lines and the miniatures left missing: one thumbnail per background of
# the demo (the video's made by a grab) and the poster of the notices block's countdown video,
# asked for by choosing that block (PgDown four times, as the operator would).
#   bench/firststarts.sh [starts] [seconds]     default 10 starts, 180 s to wait for each
#   BREVANO_EXECUTABLE                         default build-fast/app/brevano
# Needs xvfb-run and xdotool. Prints one line per start and a total line.
set -uo pipefail
cd "$(dirname "$0")/.."

starts="${1:-10}"
limit="${2:-180}"
program="$(realpath "${BREVANO_EXECUTABLE:-build-fast/app/brevano}")"
for tool in xvfb-run xdotool; do
    command -v "$tool" > /dev/null || { echo "firststarts: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done

# One start, inside its own X server: $1 the home, $2 the seconds to wait.
if [ "${1:-}" = "--inside" ]; then
    home="$2"
    limit="$3"
    library="$home/Documents/Brevano Libreria"
    HOME="$home" "$program" > "$home/stdout.txt" 2> "$home/stderr.txt" &
    pid=$!
    deadline=$((SECONDS + limit))
    # Every background has its thumbnail: the analysis has run to its end.
    thumbnails_done() {
        local backgrounds thumbnails
        backgrounds=$(find "$library/sfondi" -maxdepth 1 -type f 2> /dev/null | wc -l)
        thumbnails=$(find "$library/sfondi-miniature" -maxdepth 1 -name '*.jpg' 2> /dev/null | wc -l)
        [ "$backgrounds" -gt 0 ] && [ "$thumbnails" -ge "$backgrounds" ]
    }
    poster_done() {
        [ -n "$(find "$library/media/.locandine" -maxdepth 1 -name '*.jpg' 2> /dev/null)" ]
    }
    window=""
    while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --onlyvisible --name '^Brevano$' 2> /dev/null | head -n 1)
        [ -n "$window" ] || sleep 0.5
    done
    while ! thumbnails_done && [ $SECONDS -lt $deadline ]; do sleep 0.5; done
    # The director window holds its content by now: the keys reach its shortcuts.
    if [ -n "$window" ]; then
        xdotool mousemove --window "$window" 400 300 2> /dev/null
        xdotool windowfocus --sync "$window" 2> /dev/null
        for _ in 1 2 3 4; do
            xdotool key --clearmodifiers Next
            sleep 0.3
        done
    fi
    while ! poster_done && [ $SECONDS -lt $deadline ]; do sleep 0.5; done
    kill -TERM "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    backgrounds=$(find "$library/sfondi" -maxdepth 1 -type f 2> /dev/null | wc -l)
    thumbnails=$(find "$library/sfondi-miniature" -maxdepth 1 -name '*.jpg' 2> /dev/null | wc -l)
    posters=$(find "$library/media/.locandine" -maxdepth 1 -name '*.jpg' 2> /dev/null | wc -l)
    missing=$((backgrounds > thumbnails ? backgrounds - thumbnails : 0))
    [ "$backgrounds" -gt 0 ] || missing=$((missing + 1))
    [ "$posters" -gt 0 ] || missing=$((missing + 1))
    echo "partial=$(grep -c 'partial file' "$home/stderr.txt") missing=$missing" \
         "thumbnails=$thumbnails/$backgrounds posters=$posters window=${window:-none}"
    exit 0
fi

total_partial=0
total_missing=0
for run in $(seq 1 "$starts"); do
    home="$(mktemp -d "${TMPDIR:-/tmp}/brevano-home.XXXXXX")"
    line=$(BREVANO_EXECUTABLE="$program" xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$0" --inside "$home" "$limit")
    echo "start $run: $line (load $(cut -d' ' -f1 /proc/loadavg))"
    grep 'partial file' "$home/stderr.txt" | sed 's/^/    /'
    partial=$(sed -n 's/.*partial=\([0-9]*\).*/\1/p' <<< "$line")
    missing=$(sed -n 's/.*missing=\([0-9]*\).*/\1/p' <<< "$line")
    total_partial=$((total_partial + ${partial:-0}))
    total_missing=$((total_missing + ${missing:-1}))
    if [ "${missing:-1}" = 0 ]; then rm -rf "$home"; else echo "    kept: $home"; fi
done
echo "total: $starts starts, partial-file lines $total_partial, miniatures missing $total_missing"
