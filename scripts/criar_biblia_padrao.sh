#!/usr/bin/env bash
# Makes the default Bible, BIBLIA.BBL, when there is none: from an installed Portuguese SWORD
# module when one exists, otherwise from Debian's public-domain Reina-Valera 1909 (Spanish,
# package sword-text-sparv). Says which one it made.
#   scripts/criar_biblia_padrao.sh PROGRAMA DESTINO.BBL
set -euo pipefail

programa=$1
destino=$2
[ -f "$destino" ] && exit 0

# Text modules whose language is Portuguese, in the places the SWORD library looks.
pastas=()
[ -n "${SWORD_PATH:-}" ] && pastas+=("$SWORD_PATH/mods.d")
pastas+=("$HOME/.sword/mods.d" /usr/local/share/sword/mods.d /usr/share/sword/mods.d)
modulo=""
descricao=""
for pasta in "${pastas[@]}"; do
    [ -d "$pasta" ] || continue
    for conf in "$pasta"/*.conf; do
        [ -f "$conf" ] || continue
        if grep -qiE '^Lang=pt([-_].*)?\s*$' "$conf" && grep -qiE '^ModDrv=(zText|RawText|zText4|RawText4)\s*$' "$conf"; then
            modulo=$(sed -n 's/^\[\(.*\)\].*/\1/p' "$conf" | head -n 1)
            descricao=$(sed -n 's/^Description=//p' "$conf" | head -n 1)
            break 2
        fi
    done
done

if [ -z "$modulo" ]; then
    modulo=spaRV1909eb
    descricao="Reina-Valera 1909 (espanhol, domínio público)"
fi

echo "Criando a Bíblia padrão a partir do módulo SWORD $modulo: $descricao"
"$programa" --importar "sword:$modulo" "$destino"
echo "Bíblia padrão: $destino ($descricao)."
