#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program
# alone (no tests, no benchmarks, no downlink-calc), and starts it with the
# arguments given.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh" run
BUILD_TARGET=downlink "$here/build.sh" -DBUILD_TESTING=OFF
exec "$here/../build/app/downlink" "$@"
