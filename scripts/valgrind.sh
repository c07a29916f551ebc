#!/usr/bin/env bash
# valgrind memcheck over the command line: a quick one-verse search, then «Deus» over the whole
# Bible (plain and with statistics); then over one window session offscreen: the main window
# opened, a search typed and run into the result window, the window closed, saving everything
# (the window test fecharSalvaEEncerra). Fails on any memory error, on anything definitely lost,
# on an unexpected exit status and on any change to the Bible file. Prints valgrind's figures.
#   scripts/valgrind.sh [program] [Bible TSV] [window test program]
# Without arguments it uses build/src/programa/quiltora and build/tests/janelas/tst_janela_principal (build
# them first, e.g. with scripts/preparar.sh) and the Bíblia Livre unpacked from data/biblia-livre.tsv.xz.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
programa=${1:-"$raiz/build/src/programa/quiltora"}
tsv=${2:-}
teste_janelas=${3:-"$raiz/build/tests/janelas/tst_janela_principal"}

if ! command -v valgrind >/dev/null; then
    echo "valgrind.sh: valgrind não está instalado (scripts/preparar.sh o instala)" >&2
    exit 1
fi
[ -x "$programa" ] || { echo "valgrind.sh: programa não encontrado: $programa" >&2; exit 1; }

trabalho=$(mktemp -d "${TMPDIR:-/tmp}/quiltora-valgrind.XXXXXX")
trap 'rm -rf "$trabalho"' EXIT
# Nothing the program reads or writes outside the work folder.
export XDG_CONFIG_HOME="$trabalho/config" XDG_RUNTIME_DIR="$trabalho/runtime" HOME="$trabalho" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

biblia="$trabalho/biblia-livre.BBL"
if [ -z "$tsv" ]; then
    tsv="$trabalho/biblia-livre.tsv"
    xz --decompress --stdout "$raiz/data/biblia-livre.tsv.xz" >"$tsv"
fi
[ -f "$tsv" ] || { echo "valgrind.sh: texto da Bíblia não encontrado: $tsv" >&2; exit 1; }
"$programa" --importar "$tsv" "$biblia" >/dev/null
hash_antes=$(sha256sum "$biblia")

falhas=0
# rodar <name> <expected lines at least> <program> <arguments...>
rodar() {
    local nome=$1 minimo=$2
    shift 2
    local relatorio="$trabalho/$nome.valgrind" saida="$trabalho/$nome.saida" status=0
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --suppressions="$raiz/scripts/valgrind.supp" \
        --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --log-file="$relatorio" \
        "$@" >"$saida" || status=$?
    local linhas
    linhas=$(wc -l <"$saida")
    echo "== $nome: status $status, $linhas linhas de saída"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|total heap usage' "$relatorio" | sed 's/^==[0-9]*== */   /'
    if [ "$status" -ne 0 ] || [ "$linhas" -lt "$minimo" ]; then
        echo "valgrind.sh: $nome falhou; relatório completo:" >&2
        cat "$relatorio" >&2
        falhas=1
    fi
}

rodar rapida 1 "$programa" --imprimir 'Jo 3:16' --biblia "$biblia"
rodar biblia-inteira 1000 "$programa" --imprimir 'Bíblia@Deus' --biblia "$biblia" --referencia 5 --quebra-linha 1
rodar estatisticas 1000 "$programa" --imprimir 'Bíblia@Deus' --biblia "$biblia" --referencia 5 --quebra-linha 1 --estatisticas 1
if [ "$(sha256sum "$biblia")" != "$hash_antes" ]; then
    echo "valgrind.sh: o arquivo da Bíblia mudou" >&2
    falhas=1
fi
if [ -n "$(ls -A "$XDG_CONFIG_HOME")" ]; then
    echo "valgrind.sh: --imprimir gravou configuração" >&2
    falhas=1
fi

if [ -x "$teste_janelas" ]; then
    QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=1200000 \
        rodar sessao-janela 1 "$teste_janelas" fecharSalvaEEncerra
else
    echo "valgrind.sh: sem o teste das janelas ($teste_janelas); sessão de janela não verificada" >&2
fi
exit "$falhas"
