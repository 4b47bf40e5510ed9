#!/usr/bin/env bash
# Configures and builds the project into build/ (warnings are errors); any
# arguments are passed to the configure step (for example -DBUILD_TESTING=OFF).
# With BUILD_TARGET set, builds that target alone and what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOWNLINK_WERROR=ON "$@"
cmake --build build --parallel 2 ${BUILD_TARGET:+--target "$BUILD_TARGET"}
