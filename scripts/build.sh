#!/usr/bin/env bash
# Configures and builds the project into build/ (warnings are errors); any
# arguments are passed to the configure step (for example -DBUILD_TESTING=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOWNLINK_WERROR=ON "$@"
cmake --build build --parallel 2
