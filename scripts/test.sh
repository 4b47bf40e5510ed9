#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then builds and runs
# them all again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
"$here/deps.sh" test
# Every C++ file of the tree is in the shape .clang-format gives it.
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror)
"$here/build.sh" -DBUILD_TESTING=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure --parallel 2

# The sanitizer pass: clang, every target instrumented, and the first report
# of either sanitizer ends the test that made it, which then fails.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DDOWNLINK_SANITIZE=ON -DDOWNLINK_BENCH=OFF -DDOWNLINK_WERROR=ON
cmake --build "$root/build-asan" --parallel 2
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
# The package check installs and lints binaries; the first pass did that.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build-asan" --output-on-failure --parallel 2 \
    --exclude-regex '^packaging$'
