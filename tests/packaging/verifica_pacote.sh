#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a
# packager see: the desktop entry, the metainfo, the Debian package's files,
# lintian, and the command running from the unpacked package.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.downlink.Downlink

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
desktop-file-validate "$scratch/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pacote" >/dev/null)
deb=$(ls "$scratch"/pacote/*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' > "$scratch/arquivos"
for arquivo in \
    ./usr/bin/downlink \
    ./usr/bin/downlink-calc \
    ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/$id.png \
    ./usr/share/man/man1/downlink-calc.1.gz \
    ./usr/share/man/man1/downlink.1.gz \
    ./usr/share/doc/downlink/copyright; do
    grep -qxF "$arquivo" "$scratch/arquivos" || { echo "missing from the package: $arquivo"; exit 1; }
done

dpkg-deb -x "$deb" "$scratch/raiz"
"$scratch/raiz/usr/bin/downlink-calc" --preset 8 --json | grep -q '"satelite": "EME"'
"$scratch/raiz/usr/bin/downlink" --version | grep -q '0.5.0.0'

status=0
relatorio=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$relatorio" || true
[ "$status" -eq 0 ] || { echo "lintian found errors"; exit 1; }
echo "package ok: $(basename "$deb")"
