#!/usr/bin/env bash
# Prepares the machine, builds Quiltora, makes the default Bible when there is none, and starts
# the program; arguments go to the program.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$raiz/scripts/preparar.sh" "$raiz/build"
programa="$raiz/build/src/programa/quiltora"
"$raiz/scripts/criar_biblia_padrao.sh" "$programa" "$raiz/build/src/programa/BIBLIA.BBL"
exec "$programa" "$@"
