// Measures the reference reader on the sample of references copied from public Portuguese
// writing (tests/dados/referencias-reais): for each item of the half asked for, the verses the
// reader finds in the Bíblia Livre against the verses the item cites, as a person reads it.
//   amostra_referencias BIBLIA.BBL AMOSTRA.tsv [desenvolvimento|validacao|validacao2|validacao3|todas] [-v]
// Prints the share read right (the deuterocanonical items and the undecidable «?» apart) and,
// with -v, every item read otherwise.
#include "banco/motor.h"
#include "nucleo/erros.h"
#include "pesquisa/consulta_biblia.h"
#include "referencia/leitor_referencia.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Versiculo = std::tuple<qint64, qint64, qint64>;

std::set<Versiculo> Versiculos(BancoBiblia &banco, const Passagens &passagens)
{
    std::set<Versiculo> versiculos;
    if (passagens.isEmpty())
        return versiculos;
    PedidoPesquisa pedido;
    pedido.Passagens = passagens;
    try {
        banco.Pesquisar(pedido);
    } catch (const ErroNumerado &) {
        return versiculos;
    }
    Consulta consulta = *banco.ConsultaAtual();
    if (consulta.ContagemRegistros() == 0)
        return versiculos;
    for (consulta.MoverParaPrimeiro(); !consulta.NoFim(); consulta.MoverParaProximo())
        versiculos.insert({consulta.Atual().Livro, consulta.Atual().Capitulo, consulta.Atual().Versiculo});
    return versiculos;
}

// «43 3:16; 1 1:1-2:2; 19 84-86; 24» as passages; false when an item does not parse.
bool Esperados(const QString &texto, Passagens &passagens)
{
    for (const QString &item : texto.split(u"; "_s)) {
        const QString livro = item.section(u' ', 0, 0);
        const QString resto = item.section(u' ', 1);
        Passagem p;
        bool ok = false;
        p.LivroInicial = p.LivroFinal = livro.toInt(&ok);
        if (!ok)
            return false;
        const auto numero = [](const QString &n) { return n == u"fim"_s ? FIM : n.toLongLong(); };
        if (resto.isEmpty()) {
            p.Abrange = Passagem::Alcance::Livros;
        } else if (!resto.contains(u':')) {
            p.Abrange = Passagem::Alcance::Capitulos;
            p.CapituloInicial = numero(resto.section(u'-', 0, 0));
            p.CapituloFinal = numero(resto.section(u'-', -1));
        } else {
            const QString de = resto.section(u'-', 0, 0);
            const QString ate = resto.contains(u'-') ? resto.section(u'-', 1) : de;
            const qint64 c1 = numero(de.section(u':', 0, 0));
            const qint64 v1 = numero(de.section(u':', 1));
            const qint64 c2 = ate.contains(u':') ? numero(ate.section(u':', 0, 0)) : c1;
            const qint64 v2 = numero(ate.contains(u':') ? ate.section(u':', 1) : ate);
            for (qint64 c = c1; c <= c2; ++c) {
                Passagem q = p;
                q.Abrange = Passagem::Alcance::Versiculos;
                q.CapituloInicial = q.CapituloFinal = c;
                q.VersiculoInicial = c == c1 ? v1 : 1;
                q.VersiculoFinal = c == c2 ? v2 : FIM;
                passagens << q;
            }
            continue;
        }
        passagens << p;
    }
    return true;
}

QString Desescapar(const QString &texto)
{
    QString resultado;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\\' && i + 1 < texto.size()) {
            const QChar c = texto[++i];
            resultado += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            resultado += texto[i];
        }
    }
    return resultado;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    QTextStream saida(stdout);
    if (argumentos.size() < 3) {
        saida << "uso: amostra_referencias BIBLIA.BBL AMOSTRA.tsv [desenvolvimento|validacao|validacao2|validacao3|todas] [-v]\n";
        return 64;
    }
    const QString metade = argumentos.value(3, u"desenvolvimento"_s);
    const bool detalhes = argumentos.contains(u"-v"_s);
    BancoBiblia banco;
    banco.Abrir(argumentos[1]);
    QFile arquivo(argumentos[2]);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 66;
    int total = 0, certos = 0, negativos = 0, negativosCertos = 0, deutero = 0, deuteroCertos = 0, duvidosos = 0;
    bool cabecalho = true;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).chopped(1);
        if (cabecalho) {
            cabecalho = false;
            continue;
        }
        const QStringList campos = linha.split(u'\t');
        if (campos.size() < 6 || (metade != u"todas"_s && campos[1] != metade))
            continue;
        const QString texto = Desescapar(campos[4]);
        const QString esperado = campos[5];
        if (esperado == u"?"_s) {
            ++duvidosos;
            continue;
        }
        const LeituraReferencia leitura = LerReferencia(texto, Notacao::Automatica, 0, BibliaAbertaDoBanco(&banco));
        const std::set<Versiculo> lidos =
            leitura.Resultado == ResultadoLeitura::Entendida ? Versiculos(banco, leitura.Passagens) : std::set<Versiculo>{};
        bool certo = false;
        bool deuterocanonico = false;
        if (esperado == u"-"_s) {
            ++negativos;
            certo = lidos.empty();
            negativosCertos += certo;
        } else {
            Passagens passagens;
            if (!Esperados(esperado, passagens)) {
                saida << campos[0] << ": esperado ilegível: " << esperado << "\n";
                continue;
            }
            for (const Passagem &p : std::as_const(passagens))
                deuterocanonico = deuterocanonico || p.LivroInicial > 66;
            certo = Versiculos(banco, passagens) == lidos && !lidos.empty();
        }
        if (deuterocanonico) {
            ++deutero;
            deuteroCertos += certo;
        } else {
            ++total;
            certos += certo;
        }
        if (detalhes && !certo && !deuterocanonico) {
            saida << campos[0] << " [" << campos[2] << "] «" << QString(texto).replace(u'\n', u"⏎"_s) << "»\n   esperado: "
                  << esperado << "\n   lido: "
                  << (leitura.Resultado == ResultadoLeitura::Entendida ? QString::number(lidos.size()) + u" versículos"_s
                                                                       : u"recusada: "_s + leitura.Mensagem)
                  << "\n";
            for (const ReferenciaLida &r : leitura.Referencias)
                saida << "   ref «" << r.Texto << "» " << (r.Recusada ? r.Motivo : QString()) << "\n";
            for (const QString &nota : leitura.Notas)
                saida << "   nota: " << nota << "\n";
        }
    }
    saida << "metade: " << metade << "\n";
    saida << "fora os deuterocanônicos: " << certos << " de " << total << " ("
          << QString::number(total ? 100.0 * certos / total : 0, 'f', 1) << " %), dos quais " << negativosCertos << " de "
          << negativos << " sem referência\n";
    saida << "deuterocanônicos (na Bíblia Livre, que não os tem): " << deuteroCertos << " de " << deutero << "\n";
    saida << "duvidosos, deixados de fora: " << duvidosos << "\n";
    return 0;
}
