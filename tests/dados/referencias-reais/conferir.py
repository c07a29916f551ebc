#!/usr/bin/env python3
"""Confere a amostra de referências reais (amostra.tsv).

Uso:
    python3 conferir.py [AMOSTRA] BIBLIA

AMOSTRA é o arquivo da amostra (por omissão, amostra.tsv ao lado deste script).
BIBLIA é a Bíblia Livre em TSV (livro<TAB>capítulo<TAB>versículo<TAB>texto), compactada
com xz (data/biblia-livre.tsv.xz) ou não; dela sai o número de versículos de cada capítulo.

Confere: o cabeçalho; 7 colunas em cada linha; ids únicos r001, r002… (ou s001, s002… na
segunda amostra, amostra-2.tsv, e t001, t002… na terceira, amostra-3.tsv); tipo e fonte
preenchidos; os escapes do texto (só \\n, \\t e \\\\); a metade pela regra do SHA-1 do texto
(na segunda amostra, toda ela validacao2; na terceira, validacao3);
o formato de «esperado», com livros 1-78 e capítulos e versículos dentro das contagens da
versificação KJV/Almeida (os deuterocanônicos só até o capítulo). Imprime as contagens e
termina com código 1 se achou algum erro. Só a biblioteca padrão do Python 3.
"""

import collections
import hashlib
import lzma
import os
import re
import sys

CABECALHO = ["id", "metade", "tipo", "fonte", "texto", "esperado", "notas"]

# Capítulos por livro, versificação KJV (1-66) e, para os deuterocanônicos, a das Bíblias
# católicas (67 Tobias, 68 Judite, 70 Sabedoria, 71 Eclesiástico, 72 Baruc, 77 e 78 Macabeus).
CAPITULOS = {
    1: 50, 2: 40, 3: 27, 4: 36, 5: 34, 6: 24, 7: 21, 8: 4, 9: 31, 10: 24, 11: 22, 12: 25,
    13: 29, 14: 36, 15: 10, 16: 13, 17: 10, 18: 42, 19: 150, 20: 31, 21: 12, 22: 8, 23: 66,
    24: 52, 25: 5, 26: 48, 27: 12, 28: 14, 29: 3, 30: 9, 31: 1, 32: 4, 33: 7, 34: 3, 35: 3,
    36: 3, 37: 2, 38: 14, 39: 4, 40: 28, 41: 16, 42: 24, 43: 21, 44: 28, 45: 16, 46: 16,
    47: 13, 48: 6, 49: 6, 50: 4, 51: 4, 52: 5, 53: 3, 54: 6, 55: 4, 56: 3, 57: 1, 58: 13,
    59: 5, 60: 5, 61: 3, 62: 5, 63: 1, 64: 1, 65: 1, 66: 22,
    67: 14, 68: 16, 70: 19, 71: 51, 72: 6, 77: 16, 78: 15,
}

# Onde a Bíblia Livre se afasta da KJV no número de versículos de um capítulo
# (data/README.md): Ap 12:18 existe nela e não na KJV.
AJUSTES_KJV = {(66, 12): 17}

LIVRO = r"([1-9][0-9]?)"
NUM = r"([1-9][0-9]*)"
FORMAS = [
    (re.compile(rf"^{LIVRO}$"), "livro"),
    (re.compile(rf"^{LIVRO} {NUM}$"), "capitulo"),
    (re.compile(rf"^{LIVRO} {NUM}-{NUM}$"), "capitulos"),
    (re.compile(rf"^{LIVRO} {NUM}:{NUM}$"), "versiculo"),
    (re.compile(rf"^{LIVRO} {NUM}:{NUM}-{NUM}$"), "versiculos"),
    (re.compile(rf"^{LIVRO} {NUM}:{NUM}-{NUM}:{NUM}$"), "trecho"),
]


def desescapar(texto):
    """Desfaz \\n, \\t e \\\\; devolve (texto, erro)."""
    saida = []
    i = 0
    while i < len(texto):
        c = texto[i]
        if c == "\\":
            if i + 1 >= len(texto) or texto[i + 1] not in "nt\\":
                return None, "barra invertida sem escape válido na posição %d" % i
            saida.append({"n": "\n", "t": "\t", "\\": "\\"}[texto[i + 1]])
            i += 2
        else:
            saida.append(c)
            i += 1
    return "".join(saida), None


def ler_biblia(caminho):
    abrir = lzma.open if caminho.endswith(".xz") else open
    versiculos = {}
    with abrir(caminho, "rt", encoding="utf-8") as f:
        for linha in f:
            partes = linha.rstrip("\n").split("\t")
            if len(partes) < 3:
                continue
            livro, cap, ver = int(partes[0]), int(partes[1]), int(partes[2])
            chave = (livro, cap)
            versiculos[chave] = max(versiculos.get(chave, 0), ver)
    versiculos.update(AJUSTES_KJV)
    return versiculos


def conferir_item(item, versiculos):
    """Confere um item de «esperado»; devolve a lista de erros."""
    for regex, forma in FORMAS:
        m = regex.match(item)
        if m:
            break
    else:
        return ["item fora do formato: %r" % item]
    nums = [int(g) for g in m.groups()]
    livro = nums[0]
    if livro not in CAPITULOS:
        return ["livro %d não existe (1-66, 67, 68, 70, 71, 72, 77, 78)" % livro]
    erros = []
    ncap = CAPITULOS[livro]
    deutero = livro > 66

    def cap_ok(c):
        if c > ncap:
            erros.append("%s: o livro %d tem %d capítulos" % (item, livro, ncap))
            return False
        return True

    def ver_ok(c, v):
        if deutero:
            return
        maximo = versiculos.get((livro, c))
        if maximo is None:
            erros.append("%s: capítulo %d:%d não está na Bíblia de conferência" % (item, livro, c))
        elif v > maximo:
            erros.append("%s: %d %d tem %d versículos" % (item, livro, c, maximo))

    if forma == "capitulo":
        cap_ok(nums[1])
    elif forma == "capitulos":
        if cap_ok(nums[1]) and cap_ok(nums[2]) and nums[1] >= nums[2]:
            erros.append("%s: capítulos fora de ordem" % item)
    elif forma == "versiculo":
        if cap_ok(nums[1]):
            ver_ok(nums[1], nums[2])
    elif forma == "versiculos":
        if cap_ok(nums[1]):
            ver_ok(nums[1], nums[3])
        if nums[2] >= nums[3]:
            erros.append("%s: versículos fora de ordem" % item)
    elif forma == "trecho":
        if cap_ok(nums[1]) and cap_ok(nums[3]):
            ver_ok(nums[1], nums[2])
            ver_ok(nums[3], nums[4])
        if nums[1] >= nums[3]:
            erros.append("%s: o trecho deve passar de um capítulo a outro maior" % item)
    return erros


def main(argv):
    aqui = os.path.dirname(os.path.abspath(__file__))
    if len(argv) == 2:
        amostra, biblia = os.path.join(aqui, "amostra.tsv"), argv[1]
    elif len(argv) == 3:
        amostra, biblia = argv[1], argv[2]
    else:
        print(__doc__)
        return 2
    versiculos = ler_biblia(biblia)
    erros = []
    ids = set()
    por_metade = collections.Counter()
    por_tipo = collections.Counter()
    por_tipo_metade = collections.Counter()
    fontes = set()
    sitios = set()
    negativos = duvidosos = deutero = deslizes = 0
    with open(amostra, encoding="utf-8", newline="") as f:
        linhas = f.read().split("\n")
    if linhas and linhas[-1] == "":
        linhas.pop()
    if not linhas or linhas[0].split("\t") != CABECALHO:
        erros.append("linha 1: cabeçalho deve ser %s" % "\t".join(CABECALHO))
    numero_esperado = 1
    # A primeira amostra tem ids r001… e a metade pelo SHA-1 do texto; a segunda (amostra-2.tsv),
    # colhida depois, tem ids s001… e é toda validacao2; a terceira (amostra-3.tsv), t001… e
    # validacao3.
    prefixo = linhas[1][:1] if len(linhas) > 1 and linhas[1][:1] in ("s", "t") else "r"
    unica = {"s": "validacao2", "t": "validacao3"}.get(prefixo)
    for n, linha in enumerate(linhas[1:], 2):
        if "\r" in linha:
            erros.append("linha %d: CR no arquivo" % n)
        campos = linha.split("\t")
        if len(campos) != 7:
            erros.append("linha %d: %d colunas em vez de 7" % (n, len(campos)))
            continue
        iid, metade, tipo, fonte, texto, esperado, notas = campos
        if not re.fullmatch(prefixo + r"[0-9]{3,}", iid):
            erros.append("linha %d: id inválido %r" % (n, iid))
        elif int(iid[1:]) != numero_esperado:
            erros.append("linha %d: id %s fora da sequência (esperava %s%03d)" % (
                n, iid, prefixo, numero_esperado))
        numero_esperado += 1
        if iid in ids:
            erros.append("linha %d: id repetido %s" % (n, iid))
        ids.add(iid)
        if not tipo or not re.fullmatch(r"[a-z0-9-]+", tipo):
            erros.append("%s: tipo inválido %r" % (iid, tipo))
        if not fonte:
            erros.append("%s: fonte vazia" % iid)
        bruto, erro = desescapar(texto)
        if erro:
            erros.append("%s: texto: %s" % (iid, erro))
            continue
        if not bruto.strip():
            erros.append("%s: texto vazio" % iid)
        h = hashlib.sha1(bruto.encode("utf-8")).hexdigest()
        certa = "desenvolvimento" if h[0] in "01234567" else "validacao"
        if unica:
            certa = unica
        if metade != certa:
            erros.append("%s: metade %r, mas o SHA-1 do texto (%s…) manda %r" % (iid, metade, h[:8], certa))
        por_metade[metade] += 1
        por_tipo[tipo] += 1
        por_tipo_metade[(tipo, metade)] += 1
        fontes.add(fonte)
        sitios.add(re.sub(r"^(https?://)?(www\.)?([^/]+).*$", r"\3", fonte))
        if esperado == "-":
            negativos += 1
        elif esperado == "?":
            duvidosos += 1
            if not notas.strip():
                erros.append("%s: «?» sem o motivo nas notas" % iid)
        else:
            itens = esperado.split("; ")
            for item in itens:
                for e in conferir_item(item, versiculos):
                    erros.append("%s: %s" % (iid, e))
            if any(int(item.split(" ")[0]) > 66 for item in itens if item.split(" ")[0].isdigit()):
                deutero += 1
        if "deslize" in notas:
            deslizes += 1
    total = sum(por_metade.values())
    if unica:
        print("itens: %d (%s %d)" % (total, unica, por_metade[unica]))
    else:
        print("itens: %d (desenvolvimento %d, validacao %d)" % (
            total, por_metade["desenvolvimento"], por_metade["validacao"]))
    print("negativos (-): %d   duvidosos (?): %d   com deuterocanônicos: %d   deslizes: %d" % (
        negativos, duvidosos, deutero, deslizes))
    print("fontes (endereços): %d   sítios: %d" % (len(fontes), len(sitios)))
    print("por tipo (total):" if unica else "por tipo (total / desenvolvimento / validacao):")
    for tipo, k in sorted(por_tipo.items(), key=lambda x: (-x[1], x[0])):
        aviso = "  <- mais de 15 %" if total and k > 0.15 * total else ""
        if unica:
            print("  %-16s %4d%s" % (tipo, k, aviso))
            continue
        print("  %-16s %4d %4d %4d%s" % (tipo, k, por_tipo_metade[(tipo, "desenvolvimento")],
                                        por_tipo_metade[(tipo, "validacao")], aviso))
    for e in erros:
        print("ERRO:", e)
    ruins = {e.split(":")[0] for e in erros if re.match(r"[rst][0-9]+:", e)}
    outros = len([e for e in erros if not re.match(r"[rst][0-9]+:", e)])
    print("%d passed, %d failed" % (total - len(ruins), len(ruins) + outros))
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
