#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that building and running
# the program need (`deps.sh run`), or those and what the tests need
# (`deps.sh test`), and only when one of them is missing.
set -euo pipefail

run_packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    # Qt Charts; its CMake package needs Qt's OpenGL one, which Debian's
    # qt6-charts-dev does not bring along.
    qt6-charts-dev libqt6opengl6-dev
    fonts-dejavu-core fonts-liberation
    dpkg-dev file
)
test_packages=(
    libgtest-dev
    clang-14 clang-format-14 libclang-rt-14-dev libbenchmark-dev
    desktop-file-utils appstream lintian shared-mime-info
    # gio, which reads the type of a file by its content as desktops do.
    libglib2.0-bin
    # SGP4's verification set (SGP4-VER.TLE, tcppver.out) ships with it.
    python3-sgp4
    # The window suites run a second time on X11, on a virtual screen.
    xvfb
    # The named time zones of the tests of a night the clock changes.
    tzdata
    # Hamlib's daemons with their dummy radio and rotator, and its clients,
    # for the radio layer's suites.
    libhamlib-utils
)

case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
