#!/bin/sh
# Runs the window suite given as arguments on the X11 platform, on a virtual
# screen of its own at the narrowest common size, 1280 x 1024, where focus,
# shortcuts and placement behave as users meet them. Xvfb picks a free
# display and names it, so that suites can run side by side.
set -eu
pasta=$(mktemp -d)
xvfb=
trap 'if [ -n "$xvfb" ]; then kill "$xvfb"; wait "$xvfb" || true; fi; rm -rf "$pasta"' EXIT
mkfifo "$pasta/tela"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$pasta/tela" 2>"$pasta/xvfb.log" &
xvfb=$!
if ! read -r tela <"$pasta/tela"; then
    cat "$pasta/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$tela" QT_QPA_PLATFORM=xcb "$@"
