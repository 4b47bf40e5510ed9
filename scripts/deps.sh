#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages the build and the tests need,
# and only when one of them is missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools
    # Qt Charts; its CMake package needs Qt's OpenGL one, which Debian's
    # qt6-charts-dev does not bring along.
    qt6-charts-dev libqt6opengl6-dev
    libgtest-dev
    clang-14 libclang-rt-14-dev libbenchmark-dev libfontconfig-dev
    fonts-dejavu-core fonts-liberation
    desktop-file-utils appstream lintian dpkg-dev file
)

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
