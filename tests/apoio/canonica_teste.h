// Passages written the way references were written out before the query took them as values
// («JOÃO 3:16,18», «SALMOS 1-3», «NT 5», «GÊNESIS-DEUTERONÔMIOS»), so that the reader's tests read
// as they always have: pieces joined by ";", verses of one chapter by ",", 200 for a stretch that
// runs to the end, and numbers after a range of books written for each book.
#pragma once

#include "referencia/passagem.h"

#include <QString>
#include <QStringList>

#include <array>

namespace canonica_teste {

inline QString Nome(int livro)
{
    static const std::array<const char16_t *, ULTIMO_LIVRO> nomes = {
        u"GÊNESIS", u"ÊXODO", u"LEVÍTICO", u"NÚMEROS", u"DEUTERONÔMIOS", u"JOSUÉ", u"JUÍZES", u"RUTE",
        u"1SAMUEL", u"2SAMUEL", u"1REIS", u"2REIS", u"1CRÔNICAS", u"2CRÔNICAS", u"ESDRAS", u"NEEMIAS",
        u"ESTER", u"JÓ", u"SALMOS", u"PROVÉRBIOS", u"ECLESIASTES", u"CT", u"ISAÍAS", u"JEREMIAS", u"LM",
        u"EZEQUIEL", u"DANIEL", u"OSÉIAS", u"JOEL", u"AMÓS", u"OBADIAS", u"JONAS", u"MIQUÉIAS", u"NAUM",
        u"HABACUQUE", u"SOFONIAS", u"AGEU", u"ZACARIAS", u"MALAQUIAS", u"MATEUS", u"MARCOS", u"LUCAS",
        u"JOÃO", u"ATOS", u"ROMANOS", u"1CORÍNTIOS", u"2CORÍNTIOS", u"GÁLATAS", u"EFÉSIOS", u"FILIPENSES",
        u"COLOSSENSES", u"1TESSALONICENSES", u"2TESSALONICENSES", u"1TIMÓTEO", u"2TIMÓTEO", u"TITO",
        u"FILEMON", u"HEBREUS", u"TIAGO", u"1PEDRO", u"2PEDRO", u"1JOÃO", u"2JOÃO", u"3JOÃO", u"JUDAS",
        u"APOCALIPSE", u"TOBIAS", u"JUDITE", u"ESTER GREGO", u"SABEDORIA", u"ECLESIÁSTICO", u"BARUC",
        u"CARTA DE JEREMIAS", u"CÂNTICO DOS TRÊS JOVENS", u"SUSANA", u"BEL", u"1MACABEUS", u"2MACABEUS",
    };
    return livro >= 1 && livro <= ULTIMO_LIVRO ? QString::fromUtf16(nomes[std::size_t(livro - 1)]) : u"?%1"_qs.arg(livro);
}

inline QString Numero(qint64 n)
{
    return n == FIM ? QStringLiteral("200") : n == QUALQUER_CAPITULO ? QStringLiteral("*") : QString::number(n);
}

inline QString Intervalo(qint64 de, qint64 ate)
{
    return de == ate ? Numero(de) : Numero(de) + u'-' + Numero(ate);
}

// The numbers of one piece (its passages share their books) after the name given.
inline QString Peca(const QString &nome, const Passagens &peca)
{
    const Passagem &p = peca.first();
    if (p.Abrange == Passagem::Alcance::Livros)
        return nome;
    if (p.Abrange == Passagem::Alcance::Capitulos)
        return nome + u' ' + Intervalo(p.CapituloInicial, p.CapituloFinal);
    QStringList versiculos;
    for (const Passagem &v : peca)
        versiculos << Intervalo(v.VersiculoInicial, v.VersiculoFinal);
    return nome + u' ' + Numero(p.CapituloInicial) + u':' + versiculos.join(u',');
}

inline QString Canonica(const Passagens &passagens)
{
    QStringList pecas;
    for (qsizetype i = 0; i < passagens.size();) {
        Passagens peca;
        const int numero = passagens[i].Peca;
        while (i < passagens.size() && passagens[i].Peca == numero)
            peca << passagens[i++];
        const Passagem &p = peca.first();
        // The Old Testament's deuterocanonical books come in its own piece: «VT» says them.
        if (p.LivroInicial == 1 && p.LivroFinal == 39)
            peca.removeIf([](const Passagem &q) { return q.LivroInicial == 67 && q.LivroFinal == ULTIMO_LIVRO; });
        if (p.LivroInicial == p.LivroFinal) {
            pecas << Peca(Nome(p.LivroInicial), peca);
        } else if ((p.LivroInicial == 1 && (p.LivroFinal == 39 || p.LivroFinal == ULTIMO_LIVRO)) || (p.LivroInicial == 40 && p.LivroFinal == 66)) {
            pecas << Peca(p.LivroFinal == 39 ? u"VT"_qs : p.LivroInicial == 40 ? u"NT"_qs : u"BÍBLIA"_qs, peca);
        } else if (p.Abrange == Passagem::Alcance::Livros) {
            pecas << Nome(p.LivroInicial) + u'-' + Nome(p.LivroFinal);
        } else {
            for (int livro = p.LivroInicial; livro <= p.LivroFinal; ++livro)
                pecas << Peca(Nome(livro), peca);
        }
    }
    return pecas.join(u';');
}

} // namespace canonica_teste
