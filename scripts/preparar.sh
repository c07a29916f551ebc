#!/usr/bin/env bash
# Prepares a Debian 12 machine for Quiltora and builds it. Run as root (or with sudo at hand).
# Running it again installs nothing twice and rebuilds only what changed.
#   scripts/preparar.sh [build-folder] [extra cmake options...]
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pasta=${1:-"$raiz/build"}
shift || true

pacotes=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-translations-l10n libxcb1-dev libqt6svg6 libsqlite3-dev sqlite3 mdbtools-dev libglib2.0-dev
    libsword-dev libzip-dev libpoppler-cpp-dev unzip groff-base xz-utils appstream dpkg-dev lintian
    xvfb xauth xdotool xclip x11-utils imagemagick fonts-liberation2 desktop-file-utils
    clang libclang-rt-14-dev llvm valgrind libbenchmark-dev hyperfine diatheke
    sword-text-web libsword-utils libreoffice-writer-nogui
)

faltam=()
for pacote in "${pacotes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed'; then
        faltam+=("$pacote")
    fi
done
if ((${#faltam[@]})); then
    echo "Instalando: ${faltam[*]}"
    comando=()
    [ "$(id -u)" -ne 0 ] && comando=(sudo)
    "${comando[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${comando[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi

if [ ! -f "$pasta/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$pasta" -G Ninja "$@"
fi
cmake --build "$pasta"
