#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
"$here/build.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/../build" --output-on-failure --parallel 2
