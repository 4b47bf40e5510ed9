#!/usr/bin/env bash
# scripts/run.sh builds the one program it starts, not the tests, the
# benchmarks or downlink-calc, and starts it with the arguments it was given.
# The scripts run from a copy, with stand-ins for cmake (which records what
# it is asked), for dpkg-query (everything installed) and for the program.
# Usage: programa_sozinho.sh
set -euo pipefail
fonte=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

falha() { echo "$*"; exit 1; }

mkdir -p "$scratch/copia/scripts" "$scratch/copia/build/app" "$scratch/falsos"
cp "$fonte"/scripts/{run,build,deps}.sh "$scratch/copia/scripts/"
cat > "$scratch/falsos/cmake" <<'FIM'
#!/bin/sh
echo "$*" >> "$REGISTRO/cmake"
FIM
cat > "$scratch/falsos/dpkg-query" <<'FIM'
#!/bin/sh
printf 'install ok installed'
FIM
cat > "$scratch/copia/build/app/downlink" <<'FIM'
#!/bin/sh
echo "$*" > "$REGISTRO/downlink"
FIM
chmod +x "$scratch/falsos/cmake" "$scratch/falsos/dpkg-query" "$scratch/copia/build/app/downlink"

REGISTRO=$scratch PATH="$scratch/falsos:$PATH" "$scratch/copia/scripts/run.sh" --passagens amateur.txt
mapfile -t chamadas < "$scratch/cmake"
[ "${#chamadas[@]}" -eq 2 ] || falha "cmake was called ${#chamadas[@]} times: ${chamadas[*]}"
grep -qF -- "-DBUILD_TESTING=OFF" <<<"${chamadas[0]}" || falha "configured with the tests: ${chamadas[0]}"
[ "${chamadas[1]}" = "--build build --parallel 2 --target downlink" ] \
    || falha "built more than the program: ${chamadas[1]}"
[ "$(cat "$scratch/downlink")" = "--passagens amateur.txt" ] || falha "started as: $(cat "$scratch/downlink")"
echo "run.sh ok"
