#!/usr/bin/env bash
# Prepares the machine, builds Quiltora and runs the whole test suite.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$raiz/scripts/preparar.sh" "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)"
