#!/usr/bin/env bash
# Whole-process timings of the command line with hyperfine, and peak memory with GNU time.
# The baseline of the same run is `cat` of the TSV the Bible was made from (reading and writing
# the same amount of text).
#   bench/processos.sh [build-folder]
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pasta=${1:-"$raiz/build"}
programa="$pasta/src/programa/quiltora"
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
tsv="$trabalho/biblia-livre.tsv"
xz --decompress --stdout "$raiz/data/biblia-livre.tsv.xz" >"$tsv"
export XDG_CONFIG_HOME="$trabalho/config"

"$programa" --importar "$tsv" "$trabalho/livre.BBL" >/dev/null
biblia="$trabalho/livre.BBL"

hyperfine --warmup 2 --runs 15 --export-markdown "$trabalho/tempos.md" \
    -n "cat do TSV (base)" "cat '$tsv' > /dev/null" \
    -n "Bíblia inteira" "'$programa' --imprimir 'Bíblia@' --biblia '$biblia' --referencia 5 > /dev/null" \
    -n "@amor" "'$programa' --imprimir '@amor' --biblia '$biblia' --referencia 5 > /dev/null" \
    -n "@Deus com estatísticas" "'$programa' --imprimir '@Deus' --biblia '$biblia' --estatisticas 1 > /dev/null" \
    -n "ajuda (partida do programa)" "'$programa' --help > /dev/null"
cat "$trabalho/tempos.md"

for pedido in 'Bíblia@' '@amor'; do
    pico=$( { /usr/bin/time -f '%M' "$programa" --imprimir "$pedido" --biblia "$biblia" --referencia 5 >/dev/null; } 2>&1 | tail -1)
    echo "memória máxima de --imprimir '$pedido': $((pico / 1024)) MB"
done
