// Writing a piece's stretches for the criteria builder.
#include "referencia/trechos_referencia.h"

using namespace Qt::StringLiterals;

namespace {

QString Numero(qint64 numero)
{
    return QString::number(numero == FIM ? ATE_O_FIM : numero);
}

} // namespace

void EscreverTrechos(QStringList &pecas, const QString &nome, const QList<Trecho> &trechos, bool capitulosSaoVersiculos)
{
    if (trechos.isEmpty()) {
        pecas << nome;
        return;
    }
    QString versiculos;   // verses of one chapter, gathered: «3:16,18-20»
    qint64 capituloDosVersiculos = 0;
    const auto fecharVersiculos = [&] {
        if (!versiculos.isEmpty())
            pecas << nome + u' ' + QString::number(capituloDosVersiculos) + u':' + versiculos;
        versiculos.clear();
    };
    const auto versiculosDe = [&](qint64 capitulo, const QString &lista) {
        if (capitulo != capituloDosVersiculos)
            fecharVersiculos();
        capituloDosVersiculos = capitulo;
        versiculos += (versiculos.isEmpty() ? QString() : u","_s) + lista;
    };
    const auto capitulos = [&](qint64 de, qint64 ate) {
        fecharVersiculos();
        if (capitulosSaoVersiculos) {
            const qint64 ultimo = ate == FIM ? 151 : ate;
            for (qint64 c = de; c <= ultimo; ++c)
                pecas << nome + u' ' + QString::number(c) + u":1-"_s + QString::number(ATE_O_FIM);
        } else {
            pecas << nome + u' ' + Numero(de) + (ate == de ? QString() : u'-' + Numero(ate));
        }
    };
    for (const Trecho &trecho : trechos) {
        if (!trecho.versiculos) {
            capitulos(trecho.c1, trecho.c2);
        } else if (trecho.c1 == trecho.c2) {
            versiculosDe(trecho.c1, Numero(trecho.v1) + (trecho.v2 == trecho.v1 ? QString() : u'-' + Numero(trecho.v2)));
        } else {
            versiculosDe(trecho.c1, Numero(trecho.v1) + u'-' + QString::number(ATE_O_FIM));
            if (trecho.c2 - trecho.c1 > 1)
                capitulos(trecho.c1 + 1, trecho.c2 - 1);
            versiculosDe(trecho.c2, u"1-"_s + Numero(trecho.v2));
        }
    }
    fecharVersiculos();
}
