#!/usr/bin/env bash
# Installs the Debian package into a clean, minimal Debian 12 made with debootstrap, with apt
# resolving its Depends from the archive, and runs `quiltora --imprimir 'Jo 3:16'` in there: the
# check that the package works on a machine that has nothing else. Needs root and the network,
# which is why the test suite checks the package's contents and Depends instead (tst_pacote).
#   scripts/verificar_pacote_debian.sh [build-folder | quiltora_<versão>_<arq>.deb]
# The Debian mirror is the one this machine's apt uses. Says "pacote verificado" at the end.
set -euo pipefail
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
alvo=${1:-"$raiz/build"}

[ "$(id -u)" -eq 0 ] || { echo "verificar_pacote_debian.sh: rode como root (debootstrap e chroot)" >&2; exit 1; }
for programa in debootstrap xz; do
    command -v "$programa" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${programa/xz/xz-utils}"
done

if [ -d "$alvo" ]; then
    (cd "$alvo" && cpack -G DEB >/dev/null)
    pacote=$(ls -t "$alvo"/quiltora_*_"$(dpkg --print-architecture)".deb | head -n 1)
else
    pacote=$alvo
fi
echo "Pacote: $pacote"

# The archive this machine installs from, and its sources file for the new system.
fontes=""
for arquivo in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
    [ -f "$arquivo" ] && grep -q '^Suites:.*bookworm' "$arquivo" 2>/dev/null && { fontes=$arquivo; break; }
    [ -f "$arquivo" ] && grep -qE '^deb .* bookworm ' "$arquivo" 2>/dev/null && { fontes=$arquivo; break; }
done
[ -n "$fontes" ] || { echo "nenhuma fonte do apt para bookworm em /etc/apt" >&2; exit 1; }
espelho=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' "$fontes" | head -n 1)
[ -n "$espelho" ] || espelho=$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\)[[:space:]]\+bookworm[[:space:]].*/\2/p' "$fontes" | head -n 1)

limpo=$(mktemp -d /tmp/quiltora-debian-XXXXXX)
montados=()
desmontar() {
    local i
    for ((i = ${#montados[@]} - 1; i >= 0; i--)); do umount -l "${montados[i]}" 2>/dev/null || true; done
    rm -rf --one-file-system "$limpo"
}
trap desmontar EXIT

echo "Criando um Debian 12 mínimo em $limpo ($espelho)..."
debootstrap --variant=minbase bookworm "$limpo" "$espelho" >"$limpo.log" 2>&1 \
    || { tail -n 30 "$limpo.log" >&2; exit 1; }
rm -f "$limpo.log"
rm -f "$limpo"/etc/apt/sources.list
mkdir -p "$limpo/etc/apt/sources.list.d"
cp "$fontes" "$limpo/etc/apt/sources.list.d/"
for ponto in proc sys dev dev/pts; do
    mount --bind "/$ponto" "$limpo/$ponto"
    montados+=("$limpo/$ponto")
done
cp "$pacote" "$limpo/tmp/"
nome=$(basename "$pacote")

chroot "$limpo" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
chroot "$limpo" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$nome"
saida=$(chroot "$limpo" env HOME=/tmp XDG_CONFIG_HOME=/tmp/config quiltora --imprimir 'Jo 3:16' --referencia 5)
echo "$saida"

esperado=$(xz -dc "$raiz/data/biblia-livre.tsv.xz" | awk -F '\t' '$1 == 43 && $2 == 3 && $3 == 16 { print $4 }')
case "$saida" in
    *"$esperado"*) echo "pacote verificado: instalado num Debian 12 limpo, imprime João 3:16 da Bíblia Livre" ;;
    *) echo "a saída não traz João 3:16 da Bíblia Livre" >&2; exit 1 ;;
esac
