#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
here="$(dirname "$0")"
"$here/deps.sh"
"$here/build.sh"
exec "$here/../build/app/downlink" "$@"
