#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a
# packager see: the desktop entry and its action, the metainfo with its
# screenshots, the type of element-set files by name and by content, the
# Debian package's files and description, one version everywhere, hardened
# and stripped binaries, lintian, and the commands running from the unpacked
# package.
# Usage: verifica_pacote.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
versao=$2
fonte=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.downlink.Downlink
tipo=text/x-tle

falha() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
entrada=$scratch/usr/share/applications/$id.desktop
metainfo=$scratch/usr/share/metainfo/$id.metainfo.xml
# Not a hint either (a main category for HamRadio, one main category only).
saida=$(desktop-file-validate "$entrada" 2>&1) && [ -z "$saida" ] || falha "desktop-file-validate: $saida"
appstreamcli validate --no-net "$metainfo"

# The desktop entry: its name with its accent where the language has it, and
# the action that opens the passes window with an option the program has.
grep -qxF "Name[pt_BR]=Cálculo do downlink de satélite" "$entrada" || falha "no accented Name[pt_BR]"
grep -qxF "Actions=passagens;" "$entrada" || falha "the desktop entry has no action"
acao=$(sed -n '/^\[Desktop Action passagens\]$/,/^\[/p' "$entrada")
grep -qxF "Name=Próximas passagens" <<<"$acao" || falha "the action is not named Próximas passagens"
grep -qxF "Exec=downlink --passagens" <<<"$acao" || falha "the action does not run downlink --passagens"

# The metainfo: the help window's web page as the homepage; each screenshot
# a PNG of the repository's packaging/screenshots, of the size it states,
# under that page; the release notes name what the release brings.
pagina=$(sed -n 's/.*PaginaWeb = QStringLiteral("\(.*\)");/\1/p' "$fonte/ui/janelas/contato.h")
grep -qF "<url type=\"homepage\">$pagina</url>" "$metainfo" || falha "the metainfo's homepage is not $pagina"
imagens=$(grep -o '<image type="source"[^<]*</image>' "$metainfo")
[ "$(wc -l <<<"$imagens")" -ge 2 ] || falha "the metainfo has fewer than two screenshots"
while read -r imagem; do
    url=$(sed 's/.*>\(.*\)<.*/\1/' <<<"$imagem")
    [ "$url" = "$pagina/screenshots/$(basename "$url")" ] || falha "screenshot $url is not under $pagina/screenshots"
    png=$fonte/packaging/screenshots/$(basename "$url")
    tamanho=$(sed 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 x \2/' <<<"$imagem")
    file "$png" | grep -qF "PNG image data, $tamanho," || falha "$png is no PNG of $tamanho"
done <<<"$imagens"
notas=$(sed -n '/<releases>/,/<\/release>/p' "$metainfo" | tr -s ' \n' ' ')
for assunto in "passes window" "iCalendar" "element-set files"; do
    grep -qF "$assunto" <<<"$notas" || falha "the release notes do not mention $assunto"
done

# A file manager offers the program for *.tle files: the MIME database
# compiler takes the type in, with its glob, and the desktop entry opens it
# with the file's name.
saida=$(XDG_DATA_DIRS="$scratch/usr/share" update-mime-database "$scratch/usr/share/mime" 2>&1) \
    && [ -z "$saida" ] || falha "update-mime-database: $saida"
grep -qE "^[0-9]+:$tipo:\*\.tle\$" "$scratch/usr/share/mime/globs2" || falha "no *.tle glob for $tipo"
grep -qxF "$tipo text/plain" "$scratch/usr/share/mime/subclasses" || falha "$tipo is not plain text"
grep -qxF "Exec=downlink %f" "$scratch/usr/share/applications/$id.desktop" || falha "the desktop entry opens no file"
grep -qxF "MimeType=$tipo;" "$scratch/usr/share/applications/$id.desktop" || falha "the desktop entry does not open $tipo"

# And by content, where the name gives no type: GLib's reading of the
# database (the system's types, then the package's) sniffs each file.
amostras=$scratch/amostras
mkdir "$amostras"
conjuntos=$fonte/tests/cli/amateur.txt
cp "$conjuntos" "$amostras/tres_linhas"
sed 's/$/\r/' "$conjuntos" > "$amostras/tres_linhas_crlf"
sed -n 2,3p "$conjuntos" > "$amostras/duas_linhas"
sed -n 2,3p "$conjuntos" | sed 's/$/\r/' > "$amostras/duas_linhas_crlf"
{ printf '\xef\xbb\xbf'; sed -n 2,3p "$conjuntos"; } > "$amostras/duas_linhas_bom"
{ printf '%-80s\n' "NOME DE OITENTA COLUNAS"; sed -n 2,3p "$conjuntos"; } > "$amostras/nome_longo"
sed 's/$/\r/' "$amostras/nome_longo" > "$amostras/nome_longo_crlf"
sed -n 2p "$conjuntos" > "$amostras/so_a_linha_1"
sed -n 2,3p "$conjuntos" | sed '1s/\.//' > "$amostras/sem_o_ponto"
printf 'Lista\n1 antena\n2 cabo\n' > "$amostras/lista"
tipoDe() {
    GIO_USE_VFS=local XDG_DATA_HOME=$scratch/nada XDG_DATA_DIRS="$scratch/usr/share:/usr/share" \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for amostra in tres_linhas tres_linhas_crlf duas_linhas duas_linhas_crlf duas_linhas_bom nome_longo nome_longo_crlf; do
    [ "$(tipoDe "$amostras/$amostra")" = "$tipo" ] || falha "$amostra is $(tipoDe "$amostras/$amostra"), not $tipo"
done
for amostra in so_a_linha_1 sem_o_ponto lista; do
    [ "$(tipoDe "$amostras/$amostra")" = "text/plain" ] || falha "$amostra is $(tipoDe "$amostras/$amostra")"
done

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pacote" >/dev/null)
deb=$(ls "$scratch"/pacote/*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' > "$scratch/arquivos"
icones=()
for tamanho in 16 24 32 48 64 128 256; do
    icones+=("./usr/share/icons/hicolor/${tamanho}x$tamanho/apps/$id.png")
done
for arquivo in \
    ./usr/bin/downlink \
    ./usr/bin/downlink-calc \
    ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/mime/packages/$id.xml \
    "${icones[@]}" \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/man/man1/downlink-calc.1.gz \
    ./usr/share/man/man1/downlink.1.gz \
    ./usr/share/doc/downlink/copyright; do
    grep -qxF "$arquivo" "$scratch/arquivos" || falha "missing from the package: $arquivo"
done

# One version: the package's name and field, both commands, the metainfo's
# newest release, the changelog, the manual pages, and the README's install
# step.
nome="downlink_${versao}_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$nome" ] || falha "package is $(basename "$deb"), wanted $nome"
[ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "package version is not $versao"
grep -qF "./$nome" "$fonte/README.md" || falha "README.md does not install $nome"
dpkg-deb -x "$deb" "$scratch/raiz"
raiz=$scratch/raiz
[ "$("$raiz/usr/bin/downlink" --version)" = "downlink $versao" ] || falha "downlink --version is not $versao"
[ "$("$raiz/usr/bin/downlink-calc" --version)" = "downlink-calc $versao" ] || falha "downlink-calc --version is not $versao"
grep -m1 '<release ' "$raiz/usr/share/metainfo/$id.metainfo.xml" | grep -qF "version=\"$versao\"" \
    || falha "the metainfo's newest release is not $versao"
zcat "$raiz/usr/share/doc/downlink/changelog.gz" | sed -n 1p | grep -qF "downlink ($versao)" \
    || falha "the changelog's newest entry is not $versao"
for pagina in downlink downlink-calc; do
    zcat "$raiz/usr/share/man/man1/$pagina.1.gz" | sed -n 1p | grep -qF "\"downlink $versao\"" \
        || falha "the manual page $pagina(1) is not of $versao"
done

[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n" ] \
    || falha "the package does not recommend Qt's translations"
descricao=$(dpkg-deb -f "$deb" Description | tr -s ' \n' ' ')
for assunto in "passes window" "element-set file" "iCalendar" "downlink-calc"; do
    grep -qF "$assunto" <<<"$descricao" || falha "the package's description does not mention $assunto"
done

# Built with fortified calls and bind-now; no compiler signatures left; no
# RUNPATH, installed or packaged: Qt is where the system keeps it.
for programa in downlink downlink-calc; do
    ! grep -qE 'R(UN)?PATH' <<<"$(readelf -d "$scratch/usr/bin/$programa")" \
        || falha "the installed $programa carries a RUNPATH"
    binario=$raiz/usr/bin/$programa
    ! grep -qE 'R(UN)?PATH' <<<"$(readelf -d "$binario")" || falha "the packaged $programa carries a RUNPATH"
    grep -q 'BIND_NOW' <<<"$(readelf -d "$binario")" || falha "$programa is not linked with bind-now"
    grep -q '_chk@' <<<"$(readelf --dyn-syms -W "$binario")" || falha "$programa calls no fortified function"
    ! grep -qF '.comment' <<<"$(readelf -S -W "$binario")" || falha "$programa keeps its .comment section"
done

grep -qF '"satelite": "EME"' <<<"$("$raiz/usr/bin/downlink-calc" --preset 8 --json)" \
    || falha "downlink-calc from the package does not compute"
grep -qF -- "--passagens" <<<"$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$raiz/usr/bin/downlink" --help)" \
    || falha "the packaged downlink has no --passagens for the desktop entry's action"

status=0
# Lintian reads English words into the machine code of a binary ("t)HiE"
# passes for "the" misspelt); the program's own texts are Portuguese, which
# its English word list cannot judge.
relatorio=$(lintian --fail-on error,warning,info --display-info --suppress-tags spelling-error-in-binary "$deb" 2>&1) \
    || status=$?
grep -v 'running with root privileges' <<<"$relatorio" || true
[ "$status" -eq 0 ] || falha "lintian found errors, warnings or notes"
echo "package ok: $(basename "$deb")"
