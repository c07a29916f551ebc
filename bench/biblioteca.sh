#!/usr/bin/env bash
# What the Bible library costs at start-up: the same command with 50 Bible files in the user's
# folder against an empty one, timed in the same run (hyperfine, medians). The library lists the
# folders and reads a file's "Informações" only when a name needs it, so only the lookup by words
# of a name and --listar-biblias open the 50 files; the limit is 10 ms more than the baseline.
#   --imprimir 'Jo 3:16@' --biblia ARQUIVO        a path: the library is not looked at
#   --imprimir 'Jo 3:16@' --biblia almeida1911    a file name: the folders listed, no file opened
#   --imprimir 'Jo 3:16@' --biblia 'almeida 1911' words of a name: every "Informações" read
#   --listar-biblias                              every "Informações" read
#   bench/biblioteca.sh [BUILD_DIR]    (default: build-bench; a new folder is a Release build, an
#                                       existing one is used as it is: only the program is needed)
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build-bench}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILTORA_BENCH=ON >/dev/null
fi
cmake --build "$build" --target programa biblias >/dev/null
programa=$build/src/programa/quiltora
command -v hyperfine >/dev/null || { echo "falta hyperfine (scripts/preparar.sh o instala)"; exit 1; }

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
export XDG_CONFIG_HOME=$trabalho/config
vazia=$trabalho/vazia
cheia=$trabalho/cheia
mkdir -p "$vazia/quiltora/biblias" "$cheia/quiltora/biblias"
# 50 small Bibles, each with its own name.
printf '1\t1\t1\tNo princípio.\n' >"$trabalho/uma.tsv"
"$programa" --importar "$trabalho/uma.tsv" "$trabalho/modelo.BBL" --nome 'Modelo' >/dev/null
for i in $(seq -w 1 50); do
    "$programa" --importar "$trabalho/uma.tsv" "$cheia/quiltora/biblias/B$i.BBL" --nome "Bíblia de teste $i (T$i)" >/dev/null
done

# medir NOME ARGUMENTOS...: the same command with the empty and the full folder.
medir() {
    local nome=$1
    shift
    local comando
    comando=$(printf '%q ' "$programa" "$@")
    hyperfine -N --warmup 3 --runs "${RODADAS:-30}" --export-csv "$trabalho/t.csv" \
        -n base "env XDG_DATA_HOME=$vazia $comando" -n cheia "env XDG_DATA_HOME=$cheia $comando" \
        >"$trabalho/hyperfine.txt" 2>&1 || { cat "$trabalho/hyperfine.txt"; exit 1; }
    awk -F, -v nome="$nome" '
        NR > 1 { mediana[$1] = $4 }
        END {
            a_mais = (mediana["cheia"] - mediana["base"]) * 1000
            printf "| %s | %.1f ms | %.1f ms | %.3f× | %+.1f ms | %s |\n", nome, mediana["base"] * 1000,
                   mediana["cheia"] * 1000, mediana["cheia"] / mediana["base"], a_mais, a_mais <= 10 ? "sim" : "NÃO"
        }' "$trabalho/t.csv"
}

echo "| medida | sem Bíblias do usuário (mediana) | com 50 (mediana) | razão | a mais (limite 10 ms) | dentro |"
echo "|---|---|---|---|---|---|"
medir "--biblia ARQUIVO" --imprimir 'Jo 3:16@' --biblia "$build/src/programa/ALMEIDA1911.BBL"
medir "--biblia almeida1911" --imprimir 'Jo 3:16@' --biblia almeida1911
medir "--biblia 'almeida 1911'" --imprimir 'Jo 3:16@' --biblia 'almeida 1911'
medir "--listar-biblias" --listar-biblias
