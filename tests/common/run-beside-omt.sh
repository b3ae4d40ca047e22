#!/usr/bin/env bash
# Runs one test executable with a network video library beside it, as the program finds it:
#   run-beside-omt.sh <library> <executable> [arguments…]
# The executable is linked (or copied) into a fresh folder next to it, with the library as
# "libomt.so"; then it runs as run-isolated.sh runs it. The folder goes when the run ends.
set -u
here=$(cd "$(dirname "$0")" && pwd)
library=$1
executable=$2
shift 2
folder=$(mktemp -d "$(dirname "$executable")/beside-omt.XXXXXX")
trap 'rm -rf "$folder"' EXIT
ln "$executable" "$folder/" 2>/dev/null || cp "$executable" "$folder/"
cp "$library" "$folder/libomt.so"
"$here/run-isolated.sh" "$folder/$(basename "$executable")" "$@"
