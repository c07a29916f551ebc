// Statistics block. Dates and times use the separators of the user's locale.
#include "pesquisa/estatisticas.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString CRLF = u"\r\n"_s;

// The first character of a locale format that is not a letter or quote: "/" of "dd/MM/yyyy",
// ":" of "HH:mm:ss".
QString SeparadorDoFormato(const QString &formato, QChar padrao)
{
    for (const QChar c : formato)
        if (!c.isLetter() && c != u'\'' && c != u' ')
            return QString(c);
    return QString(padrao);
}

QDateTime AoSegundo(const QDateTime &momento)
{
    QDateTime truncado = momento;
    truncado.setTime(QTime(momento.time().hour(), momento.time().minute(), momento.time().second()));
    return truncado;
}

QString DoisDigitos(qint64 valor)
{
    return QString::number(valor).rightJustified(2, u'0');
}

} // namespace

QString TextoDuracao(const QDateTime &de, const QDateTime &ate)
{
    const qint64 segundos = qMax<qint64>(0, AoSegundo(de).secsTo(AoSegundo(ate)));
    return DoisDigitos((segundos / 60) % 60) + u"' "_s + DoisDigitos(segundos % 60) + u"''"_s;
}

QString LinhaEstiloReferencia(qint16 referencia)
{
    switch (referencia) {
    case 0: return u"Só Referência."_s;
    case 1: return u"Sem Referência."_s;
    case 2: return u"Referência Geral."_s;
    case 3: return u"Referência Final."_s;
    case 4: return u"Referência Capítulo e Versículos."_s;
    case 5: return u"Referência Versículo a Versículo (Antes)."_s;
    default: return u"Referência Versículo a Versículo (Depois)."_s;
    }
}

QString MontarEstatisticas(const QString &referencia, const QString &palavras, const QDateTime &inicio,
                           const QDateTime &consultaPronta, const QDateTime &transferencia,
                           const QDateTime &analise, const QString &textoAnalise, const Opcoes &opcoes,
                           qint16 pesquisaCancelada, const QDateTime &agora)
{
    const QLocale local;
    const QString barraData = SeparadorDoFormato(local.dateFormat(QLocale::ShortFormat), u'/');
    const QString doisPontos = SeparadorDoFormato(local.timeFormat(QLocale::ShortFormat), u':');
    const QDate dia = inicio.date();
    const QTime hora = inicio.time();

    QString bloco;
    bloco += u"Data da Pesquisa :: "_s + DoisDigitos(dia.day()) + barraData + DoisDigitos(dia.month()) + barraData
             + QString::number(dia.year()).rightJustified(4, u'0') + CRLF;
    bloco += u"Início da Pesquisa :: "_s + DoisDigitos(hora.hour()) + doisPontos + DoisDigitos(hora.minute())
             + doisPontos + DoisDigitos(hora.second()) + CRLF;
    bloco += u"Tempo de Montagem da Pesquisa :: "_s + TextoDuracao(inicio, consultaPronta) + CRLF;
    bloco += u"Tempo de Transferência :: "_s + TextoDuracao(consultaPronta, transferencia) + CRLF;
    bloco += (opcoes.MarcarPalavras != 0 ? u"Tempo da Contagem e Marcação :: "_s : u"Tempo da Contagem :: "_s)
             + TextoDuracao(transferencia, analise) + CRLF;
    bloco += u"Tempo Total da Pesquisa :: "_s + TextoDuracao(inicio, agora) + CRLF + QString(45, u'-') + CRLF;
    if (!referencia.isEmpty())
        bloco += u"Referência Bíblica :: "_s + referencia + CRLF;
    if (!palavras.isEmpty())
        bloco += u"Encontrar :: "_s + palavras + CRLF;
    bloco += u"Arquivo Pesquisado :: "_s + opcoes.Arquivo + CRLF;
    bloco += textoAnalise + CRLF + CRLF + u"Configurações:"_s + CRLF;
    bloco += (opcoes.Minuciosa != 0 ? u"Utilizar Pesquisa Minuciosa."_s : u"Utilizar Pesquisa Exata."_s) + CRLF;
    bloco += (opcoes.Multipla != 0 ? u"Encontrar Palavras em Múltiplos Versículos."_s
                                   : u"Encontrar Palavras no Mesmo Versículo."_s) + CRLF;
    bloco += LinhaEstiloReferencia(opcoes.Referencia) + CRLF;
    if (pesquisaCancelada != 0)
        bloco += CRLF + u"PESQUISA CANCELADA!"_s + CRLF;
    return bloco;
}
