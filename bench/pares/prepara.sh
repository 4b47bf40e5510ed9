#!/usr/bin/env bash
# Fetches and builds the peers compara.py times, in PARES (default
# ~/.cache/downlink-pares), outside the tree; nothing of them enters it.
#   PARES/libpredict         libpredict at LIBPREDICT_COMMIT, and its static library
#   PARES/bin/passagens_libpredict   passagens_libpredict.c linked against it
#   PARES/python-sgp4        python-sgp4 at SGP4_COMMIT with its C++ module built
#                            in place, for Debian's python3 to find ahead of
#                            python3-sgp4 (PYTHONPATH)
# LIBPREDICT_GIT and SGP4_GIT name where to clone from (a URL or a local
# clone). Debian's python3-skyfield, python3-sgp4 and python3-dev are needed
# (apt-get install python3-skyfield python3-dev). Run again, it rebuilds.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
PARES="${PARES:-$HOME/.cache/downlink-pares}"
LIBPREDICT_GIT="${LIBPREDICT_GIT:-https://github.com/la1k/libpredict.git}"
LIBPREDICT_COMMIT=47569d4e14b8fe55fabe39127936ee47c1613f96
SGP4_GIT="${SGP4_GIT:-https://github.com/brandon-rhodes/python-sgp4.git}"
SGP4_COMMIT=ea43b15a653877ccba1001e5dfb8f08397093d02 # release 2.25
PARES="$(realpath -m "$PARES")"
case "$PARES/" in "$raiz"/*)
    echo "PARES ($PARES) must lie outside the tree ($raiz)" >&2
    exit 2
    ;;
esac
mkdir -p "$PARES"

# Clones $1 into $2 (once) and checks out $3.
copia() {
    [ -d "$2/.git" ] || git clone --quiet "$1" "$2"
    git -C "$2" -c advice.detachedHead=false checkout --quiet "$3"
}

copia "$LIBPREDICT_GIT" "$PARES/libpredict" "$LIBPREDICT_COMMIT"
cmake -S "$PARES/libpredict" -B "$PARES/libpredict/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$PARES/libpredict/build" --target predict_static --parallel 2 >/dev/null
mkdir -p "$PARES/bin"
cc -O3 -Wall -Wextra -Werror -I"$PARES/libpredict/build/include" "$aqui/passagens_libpredict.c" \
    "$PARES/libpredict/build/src/libpredict.a" -lm -o "$PARES/bin/passagens_libpredict"

copia "$SGP4_GIT" "$PARES/python-sgp4" "$SGP4_COMMIT"
(cd "$PARES/python-sgp4" && PYTHON_SGP4_COMPILE=always /usr/bin/python3 setup.py --quiet build_ext --inplace \
    2>"$PARES/python-sgp4/compilacao.log")
PYTHONPATH="$PARES/python-sgp4" /usr/bin/python3 -c 'from sgp4.api import accelerated; assert accelerated'
echo "peers built in $PARES"
