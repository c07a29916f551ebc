#!/usr/bin/env bash
# Prepares the machine, builds Quiltora (with its two Bibles, BIBLIA.BBL and ALMEIDA1911.BBL,
# beside the program) and starts it; arguments go to the program.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$raiz/scripts/preparar.sh" "$raiz/build"
exec "$raiz/build/src/programa/quiltora" "$@"
