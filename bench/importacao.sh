#!/usr/bin/env bash
# Times `--importar` of the whole Bíblia Livre from TSV, from its SWORD module and from OSIS (plus
# CSV and Zefania), each as a whole process, with hyperfine.
#   bench/importacao.sh [BUILD_DIR]      (default: build-bench beside this script's repository)
# The OSIS input is made from biblia-livre.tsv: milestone verses, every word in a Strong's <w>,
# a footnote and a paragraph mark in each verse, so the reader does real work.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$raiz/build-bench}

cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" programa >/dev/null
programa=("$build/src/programa/quiltora" --importar)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tsv=$tmp/biblia-livre.tsv
xz --decompress --stdout "$raiz/data/biblia-livre.tsv.xz" >"$tsv"

unzip -q "$raiz/tests/dados/sword/PorBLivre.zip" -d "$tmp/sword"

awk -F'\t' 'BEGIN {
    split("Gen Exod Lev Num Deut Josh Judg Ruth 1Sam 2Sam 1Kgs 2Kgs 1Chr 2Chr Ezra Neh Esth Job Ps Prov Eccl Song Isa Jer Lam Ezek Dan Hos Joel Amos Obad Jonah Mic Nah Hab Zeph Hag Zech Mal Matt Mark Luke John Acts Rom 1Cor 2Cor Gal Eph Phil Col 1Thess 2Thess 1Tim 2Tim Titus Phlm Heb Jas 1Pet 2Pet 1John 2John 3John Jude Rev", osis, " ")
    print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    print "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\"><osisText osisIDWork=\"BLivre\">"
    print "<header><work osisWork=\"BLivre\"><title>Bíblia Livre</title><rights>CC BY 3.0 BR</rights></work></header>"
}
{
    id = osis[$1] "." $2 "." $3
    if ($1 != livro) { if (livro) print "</div>"; print "<div type=\"book\" osisID=\"" osis[$1] "\">"; livro = $1 }
    texto = $4
    gsub(/&/, "\\&amp;", texto); gsub(/</, "\\&lt;", texto)
    n = split(texto, palavras, " ")
    linha = "<verse sID=\"" id "\" osisID=\"" id "\"/><milestone type=\"x-p\"/>"
    for (i = 1; i <= n; i++) {
        linha = linha "<w lemma=\"strong:H" i "\">" palavras[i] "</w>"
        if (i == 2) linha = linha "<note type=\"study\">Nota de " id ".</note>"
        if (i < n) linha = linha " "
    }
    print linha "<verse eID=\"" id "\"/>"
}
END { print "</div></osisText></osis>" }' "$tsv" > "$tmp/biblia.osis.xml"

awk -F'\t' 'BEGIN { OFS = "," } { t = $4; gsub(/"/, "\"\"", t); print $1, $2, $3, "\"" t "\"" }' "$tsv" > "$tmp/biblia.csv"

awk -F'\t' 'BEGIN { print "<?xml version=\"1.0\" encoding=\"utf-8\"?><XMLBIBLE biblename=\"Bíblia Livre\">" }
{
    if ($1 != livro) { if (livro) print "</CHAPTER></BIBLEBOOK>"; print "<BIBLEBOOK bnumber=\"" $1 "\"><CHAPTER cnumber=\"" $2 "\">"; livro = $1; cap = $2 }
    else if ($2 != cap) { print "</CHAPTER><CHAPTER cnumber=\"" $2 "\">"; cap = $2 }
    t = $4; gsub(/&/, "\\&amp;", t); gsub(/</, "\\&lt;", t)
    print "<VERS vnumber=\"" $3 "\">" t "<NOTE>nota</NOTE></VERS>"
}
END { print "</CHAPTER></BIBLEBOOK></XMLBIBLE>" }' "$tsv" > "$tmp/biblia.zefania.xml"

saida=$tmp/SAIDA.BBL
export SWORD_PATH=$tmp/sword
# Baseline: SQLite's own shell loading the same TSV into a table of a new database file.
hyperfine --warmup 2 --runs 10 --prepare "rm -f $saida" \
    -n "sqlite3 .import do TSV (base)" "sqlite3 $saida 'CREATE TABLE v(l, c, n, t)' '.mode tabs' '.import $tsv v'" \
    -n TSV "${programa[*]} $tsv $saida" \
    -n SWORD "${programa[*]} sword:PorBLivre $saida" \
    -n OSIS "${programa[*]} $tmp/biblia.osis.xml $saida" \
    -n CSV "${programa[*]} $tmp/biblia.csv $saida" \
    -n Zefania "${programa[*]} $tmp/biblia.zefania.xml $saida"
