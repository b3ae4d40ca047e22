#!/usr/bin/env bash
# Runs one test executable in real windows: a virtual X display of its own (xvfb-run -a picks a
# free display number) drawn with Mesa's OpenGL, in the throw-away home of run-isolated.sh.
set -u
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/run-isolated.sh" \
    xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    env QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 \
    "$@"
