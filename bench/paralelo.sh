#!/usr/bin/env bash
# Bibles side by side on the command line, against the same search in one Bible, timed in the
# same run (hyperfine, medians); the limit is 2.2 times the one Bible's time.
#   --imprimir 'Rm 8'   --biblia BIBLIA.BBL                          the baseline
#   --imprimir 'Rm 8'   --biblia BIBLIA.BBL --biblia ALMEIDA1911.BBL  two Bibles side by side
#   the same with the words «Espírito» (found in the first, the same verses in the second)
#   bench/paralelo.sh [BUILD_DIR]    (default: build-bench; a new folder is a Release build)
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build-bench}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILTORA_BENCH=ON >/dev/null
fi
cmake --build "$build" --target programa biblias >/dev/null
programa=$build/src/programa/quiltora
livre=$build/src/programa/BIBLIA.BBL
almeida=$build/src/programa/ALMEIDA1911.BBL
command -v hyperfine >/dev/null || { echo "falta hyperfine (scripts/preparar.sh o instala)"; exit 1; }

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
export XDG_CONFIG_HOME=$trabalho/config XDG_DATA_HOME=$trabalho/dados

# medir NOME PESQUISA: one Bible against two.
medir() {
    local nome=$1 pesquisa=$2
    hyperfine -N --warmup 3 --runs "${RODADAS:-30}" --export-csv "$trabalho/t.csv" \
        -n uma "$(printf '%q ' "$programa" --imprimir "$pesquisa" --biblia "$livre")" \
        -n duas "$(printf '%q ' "$programa" --imprimir "$pesquisa" --biblia "$livre" --biblia "$almeida")" \
        >"$trabalho/hyperfine.txt" 2>&1 || { cat "$trabalho/hyperfine.txt"; exit 1; }
    awk -F, -v nome="$nome" '
        NR > 1 { mediana[$1] = $4 }
        END {
            razao = mediana["duas"] / mediana["uma"]
            printf "| %s | %.1f ms | %.1f ms | %.2f× | %s |\n", nome, mediana["uma"] * 1000,
                   mediana["duas"] * 1000, razao, razao <= 2.2 ? "sim" : "NÃO"
        }' "$trabalho/t.csv"
}

echo "| pesquisa | uma Bíblia (mediana) | duas lado a lado (mediana) | razão | dentro (limite 2,2×) |"
echo "|---|---|---|---|---|"
medir "Rm 8" 'Rm 8'
medir "Rm 8 + «Espírito»" 'Rm 8@Espírito'
