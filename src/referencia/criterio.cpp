// Reference criteria builder. The normalized reference is consumed piece by piece (pieces split
// at ";"), each piece being a book text before its first blank, a chapter before ":" or ".", and
// a list of items split at "," where "-" makes a range. Views keep a 100,000-character reference
// linear: nothing is copied per piece.
#include "referencia/criterio.h"

#include "referencia/catalogo.h"
#include "referencia/normalizador.h"
#include "referencia/utilitarios_texto.h"

using namespace Qt::StringLiterals;

namespace {

bool LivroDeUmCapitulo(int livro)
{
    return livro == 31 || livro == 57 || livro == 63 || livro == 64 || livro == 65;
}

// Is the text the beginning, of its own length, of a keyword («VELHO» of «VELHO TESTAMENTO»)?
bool InicioDe(const QString &maiusculo, qsizetype tamanho, QStringView palavra)
{
    return maiusculo == palavra.first(qMin(tamanho, palavra.size()));
}

} // namespace

QString CriterioReferencia(const QString &referencia, EstadoPrograma &estado)
{
    if (referencia.isEmpty())
        return QString();

    const QString normalizada = NormalizarReferencia(referencia);
    QStringView r(normalizada);
    QString c;
    QString ultimoLivro = u"BÍBLIA"_s;

    do {
        QStringView p = CortarAntes(r, u";");
        if (p.isEmpty()) {
            p = r;
            r = {};
        }
        if (p.endsWith(u' '))
            p.chop(1);

        // A range of books: «Gn-Dt». When either side names no book it is a range of numbers.
        if (p.contains(u'-')) {
            QString inicio = Aparar(Campo(p, u"-", 1));
            QString fim = Aparar(Campo(p, u"-", 2));
            const int b = NumeroDoLivro(inicio, estado);
            const int a = NumeroDoLivro(fim, estado);
            if (b != 0 && a != 0) {
                c += u"([Livro] BETWEEN "_s + QString::number(b) + u" and "_s + QString::number(a) + u") "_s;
                if (!r.isEmpty())
                    c += u" OR "_s;
                continue;
            }
        }

        // The book text runs to the first blank; the normalizer's "_" joins «1_Jo» so it survives.
        QStringView vistaLivro = CortarAntes(p, u" ");
        if (vistaLivro.isEmpty()) {
            vistaLivro = p;
            p = {};
        }
        QString l = vistaLivro.toString();
        l = SubstituirTudo(l, u"I_", u"I ");
        l = SubstituirTudo(l, u"1_", u"1 ");
        l = SubstituirTudo(l, u"2_", u"2 ");
        l = SubstituirTudo(l, u"3_", u"3 ");

        // A piece without letters («5», «3:16») is numbers of the last book named.
        QString resto;   // owns the piece's numbers when they are rebuilt from the book text
        const QString semPontos = SubstituirTudo(l, u".", u"");
        if (TemLetras(semPontos)) {
            l = semPontos;
        } else {
            resto = l;
            if (!p.isEmpty()) {
                resto += u':';
                resto += p;
            }
            p = resto;
            l = ultimoLivro;
        }

        // Testaments and the whole Bible come before the book lookup: «N» is the New Testament,
        // not Números, and «T» is the whole Bible, not Tito.
        const QString u = Maiusculas(ApararVista(l));
        const qsizetype n = l.size();
        if (u == u"VT"_s || InicioDe(u, n, u"VELHO TESTAMENTO")) {
            c += u"(([Livro] BETWEEN 1 and 39 "_s;
        } else if (u == u"NT"_s || InicioDe(u, n, u"NOVO TESTAMENTO")) {
            c += u"(([Livro] BETWEEN 40 and 66 "_s;
        } else if (InicioDe(u, n, u"BÍBLIA") || InicioDe(u, n, u"BIBLIA") || InicioDe(u, n, u"TUDO")) {
            c += u"(([Livro] BETWEEN 1 and 66 "_s;
        } else {
            c += u"(([Livro] ="_s + QString::number(NumeroDoLivro(l, estado)) + u' ';
            if (TemLetras(l)) {
                ultimoLivro = l;
                estado.LivroPadrao = qint16(NumeroDoLivro(l, estado));
            }
        }

        QStringView s = CortarAntes(p, u":");
        if (s.isEmpty())
            s = CortarAntes(p, u".");
        const QString capitulo = s.isEmpty() ? u"0"_s : s.toString();
        if (capitulo != u"0"_s)
            c += u" AND [Capítulo]="_s + capitulo + u')';
        else
            c += u')';

        if (!ApararVista(p).isEmpty() && p != l) {
            c += u" AND ("_s;
            while (!p.isEmpty()) {
                if (!c.endsWith(u'('))
                    c += u" OR "_s;
                QStringView item = CortarAntes(p, u",");
                if (item.isEmpty()) {
                    item = p;
                    p = {};
                }
                // Numbers without a chapter are chapters, except in the one-chapter books.
                const bool versiculos = capitulo != u"0"_s || LivroDeUmCapitulo(estado.LivroPadrao);
                const qsizetype d = item.indexOf(u'-');
                if (d < 0) {
                    if (capitulo != u"0"_s)
                        c += u"[Versículo]="_s;
                    else if (versiculos)
                        c += u"[versículo]="_s;
                    else
                        c += u"[Capítulo]="_s;
                    c += item;
                    c += u' ';
                } else {
                    c += versiculos ? u"[Versículo] BETWEEN "_s : u"[Capítulo] BETWEEN "_s;
                    c += item.first(d);
                    c += u" AND "_s;
                    c += item.sliced(d + 1);
                    c += u' ';
                }
            }
            c += u"))"_s;
        } else {
            c += u')';
        }

        if (!r.isEmpty())
            c += u" OR "_s;
    } while (!r.isEmpty());

    return c;
}
