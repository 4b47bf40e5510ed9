#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program
# (without the tests), and starts it.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh" run
"$here/build.sh" -DBUILD_TESTING=OFF
exec "$here/../build/app/downlink" "$@"
