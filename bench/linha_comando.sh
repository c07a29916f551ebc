#!/usr/bin/env bash
# The command line's start-up and printing, each against a baseline timed in the same run: whole
# processes under hyperfine, compared by their medians, and the peak memory (GNU time) of printing
# the whole Bible.
#   --version                             a minimal QtCore program that prints a line (bench/minimo_qt.cpp)
#   --imprimir 'Jo 3:16@'                 SWORD's diatheke looking up the same verse in the same Bible
#   --imprimir 'Bíblia@' --referencia 5   sqlite3 printing the whole verses table of the same file
#   bench/linha_comando.sh [BUILD_DIR]    (default: build-bench; the benchmarks are switched on in it)
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build-bench}

# A new folder is a Release build; an existing one keeps its build type.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -DQUILTORA_BENCH=ON >/dev/null
else
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILTORA_BENCH=ON >/dev/null
fi
cmake --build "$build" --target programa minimo_qt >/dev/null
programa=$build/src/programa/quiltora
minimo=$build/bench/minimo_qt
for ferramenta in hyperfine diatheke sqlite3 unzip xz /usr/bin/time; do
    command -v "$ferramenta" >/dev/null || { echo "falta $ferramenta (scripts/preparar.sh o instala)"; exit 1; }
done

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
# No stored options; diatheke finds the module in ~/.sword (and its Portuguese book names in the
# system's SWORD locales).
export XDG_CONFIG_HOME=$trabalho/config
export HOME=$trabalho/casa
mkdir -p "$HOME/.sword"
unzip -q "$raiz/tests/dados/sword/PorBLivre.zip" -d "$HOME/.sword"
biblia=$trabalho/livre.BBL
xz --decompress --stdout "$raiz/data/biblia-livre.tsv.xz" >"$trabalho/biblia-livre.tsv"
"$programa" --importar "$trabalho/biblia-livre.tsv" "$biblia" >/dev/null

# medir NOME LIMITE BASE COMANDO: hyperfine over the baseline and the program, one line of results.
medir() {
    local nome=$1 limite=$2 base=$3 comando=$4
    hyperfine -N --warmup 3 --runs "${RODADAS:-30}" --export-csv "$trabalho/t.csv" \
        -n base "$base" -n quiltora "$comando" >"$trabalho/hyperfine.txt" 2>&1 \
        || { cat "$trabalho/hyperfine.txt"; exit 1; }
    # The processor time (user + system, means) is given too: on a busy machine it moves less.
    awk -F, -v nome="$nome" -v limite="$limite" '
        NR > 1 { mediana[$1] = $4; cpu[$1] = $5 + $6 }
        END {
            razao = mediana["quiltora"] / mediana["base"]
            printf "| %s | %.1f ms | %.1f ms | %.3f× | %.3f× | %s× | %s |\n", nome, mediana["base"] * 1000,
                   mediana["quiltora"] * 1000, razao, cpu["quiltora"] / cpu["base"], limite,
                   razao <= limite ? "sim" : "NÃO"
        }' "$trabalho/t.csv"
}

echo "| medida | base (mediana) | quiltora (mediana) | razão | razão de CPU | limite | dentro |"
echo "|---|---|---|---|---|---|---|"
medir "--version / programa QtCore mínimo" 1.5 "$minimo" "$programa --version"
medir "--imprimir 'Jo 3:16@' / diatheke" 0.08 "diatheke -b PorBLivre -l pt_BR -k 'Jo 3:16'" \
    "$programa --imprimir 'Jo 3:16@' --biblia $biblia"
medir "--imprimir 'Bíblia@' --referencia 5 / sqlite3" 2 "sqlite3 $biblia 'select * from \"Versículos\"'" \
    "$programa --imprimir 'Bíblia@' --biblia $biblia --referencia 5"

pico=$( { /usr/bin/time -f '%M' "$programa" --imprimir 'Bíblia@' --biblia "$biblia" --referencia 5 >/dev/null; } 2>&1 | tail -1)
echo
echo "memória máxima de --imprimir 'Bíblia@' --referencia 5: $((pico / 1024)) MB (limite 40 MB)"
