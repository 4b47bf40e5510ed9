#!/usr/bin/env bash
# The program's command-line answers where no display exists (a shell over
# ssh, a build machine): each one must print its text and end with its
# status instead of looking for a window system.
# Usage: opcoes_sem_tela.sh PROGRAM VERSION
set -euo pipefail
programa=$1
versao=$2

# arguments | locale | exit status | a text the output contains
casos=(
    "--version|C|0|downlink $versao"
    "-v|C|0|downlink $versao"
    "-h|C|0|  --help-all"
    "--help-all|C|0|  --platform <platformName[:options]>"
    "--help|pt_BR.UTF-8|0|Uso: $programa [opções] [arquivo]"
    "--help|pt_BR.UTF-8|0|Arquivo de elementos (TLE) a abrir em Próximas passagens."
    "--help|pt_BR.UTF-8|0|Mostra a ajuda nas opções da linha de comando."
    # Qt's own lines came in English ("Usage:", "Displays version
    # information.") under another locale: Portuguese whatever the locale.
    "--help|C|0|Uso: $programa [opções] [arquivo]"
    "--help|C|0|Mostra informações sobre a versão."
    "--help|en_US.UTF-8|0|Mostra a ajuda nas opções da linha de comando."
    "--nao-existe --help|C|1|downlink: Opção desconhecida 'nao-existe'."
    "--help|pt_BR.UTF-8|0|  --passagens    Abre a janela Próximas passagens."
)

falhas=0
for caso in "${casos[@]}"; do
    IFS='|' read -r argumentos locale esperado texto <<<"$caso"
    status=0
    # shellcheck disable=SC2086 # the arguments are split on purpose
    saida=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$locale" \
        "$programa" $argumentos 2>&1) || status=$?
    if [ "$status" -ne "$esperado" ] || ! grep -qF -- "$texto" <<<"$saida"; then
        echo "downlink $argumentos (LC_ALL=$locale): status $status, wanted $esperado and the text \"$texto\"; output:"
        echo "$saida"
        falhas=$((falhas + 1))
    fi
done
[ "$falhas" -eq 0 ]
