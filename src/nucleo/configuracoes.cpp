// The settings store on disk, the persistence of the search options and the window placement.
// Callers decide what to do with a failure: nothing here catches an ErroNumerado.
#include "nucleo/configuracoes.h"

#include "nucleo/erros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Path/file access error: the store could not be read or written.

bool EhDigito(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// A missing key leaves the field as it is, or gives it `padrao` when there is one.
void LerCampo(Configuracao &configuracao, const QString &chave, qint16 &campo, std::optional<qint16> padrao = {})
{
    campo = ConverterInteiro16(LerConfig(configuracao, QString::fromUtf16(SECAO_PESQUISA), chave,
                                         QString::number(padrao.value_or(campo))));
}

void GravarCampo(Configuracao &configuracao, const QString &chave, qint16 campo)
{
    GravarConfig(configuracao, QString::fromUtf16(SECAO_PESQUISA), chave, QString::number(campo));
}

float LerPropriedade(Configuracao &configuracao, const QString &secao, const QString &chave, float atual)
{
    return ConverterPosicao(LerConfig(configuracao, secao, chave, FormatarPosicao(atual)));
}

// Qt splits an unquoted value at its commas («a, b» in a file edited by hand); put it back.
QString TextoDoValor(const QVariant &valor)
{
    if (valor.metaType().id() == QMetaType::QVariantList || valor.metaType().id() == QMetaType::QStringList)
        return valor.toStringList().join(u", "_s);
    return valor.toString();
}

} // namespace

// QSettings keeps the user path it found first for the whole process, so the file name is worked
// out here instead, from the same XDG rule, and handed to QSettings whole.
ConfiguracaoQt::ConfiguracaoQt()
    : m_arquivo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + u"/QuilApp/QuilApp.ini"_s)
{
}

// Each call opens its own QSettings, since a QSettings status never goes back to NoError. The
// objects share Qt's cached copy of the file, so this stays cheap.
//
// That shared copy is also why both routines check the file themselves instead of trusting the
// status. A write that fails stays pending in the copy, and every QSettings built afterwards tries
// it again and reports AccessError, even one that only reads. So a write is only handed to Qt when
// the file can take it, and a read fails only when the file itself cannot be read. A FormatError
// is not a failure: Qt still reads every key it can from a damaged file, and the next write puts
// the file back in order.
QString ConfiguracaoQt::Ler(const QString &secao, const QString &chave, const QString &padrao)
{
    ExigirLeitura();
    const QSettings armazenamento(m_arquivo, QSettings::IniFormat);
    const QVariant valor = armazenamento.value(secao + u'/' + chave);
    if (!valor.isValid())
        return padrao;
    return TextoDoValor(valor);
}

QList<ValorConfiguracao> ConfiguracaoQt::LerTodos()
{
    ExigirLeitura();
    const QSettings armazenamento(m_arquivo, QSettings::IniFormat);
    QList<ValorConfiguracao> valores;
    for (const QString &caminho : armazenamento.allKeys()) {
        const qsizetype barra = caminho.indexOf(u'/');
        valores.append({barra < 0 ? QString() : caminho.left(barra), caminho.mid(barra + 1),
                        TextoDoValor(armazenamento.value(caminho))});
    }
    return valores;
}

void ConfiguracaoQt::Gravar(const QString &secao, const QString &chave, const QString &valor)
{
    GravarVarios({{secao, chave, valor}});
}

void ConfiguracaoQt::GravarVarios(const QList<ValorConfiguracao> &valores)
{
    if (valores.isEmpty())
        return;
    if (!PodeGravar())
        throw ErroNumerado{Erros::AcessoArquivo};
    QSettings armazenamento(m_arquivo, QSettings::IniFormat);
    for (const ValorConfiguracao &valor : valores)
        armazenamento.setValue(valor.Secao + u'/' + valor.Chave, valor.Valor);
    armazenamento.sync();
    if (armazenamento.status() == QSettings::AccessError)
        throw ErroNumerado{Erros::AcessoArquivo};
}

// A folder in the file's place, or no permission to read it.
void ConfiguracaoQt::ExigirLeitura() const
{
    if (QFileInfo::exists(m_arquivo)) {
        QFile arquivo(m_arquivo);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw ErroNumerado{Erros::AcessoArquivo};
    }
}

// Qt writes a new file beside the old one and renames it over, and takes a lock file in the same
// folder, so the folder must accept a new file as well as the file being writable.
bool ConfiguracaoQt::PodeGravar() const
{
    const QFileInfo informacao(m_arquivo);
    if (!QDir().mkpath(informacao.absolutePath()))
        return false;
    if (informacao.exists() && !QFile(m_arquivo).open(QIODevice::ReadWrite))
        return false;
    QTemporaryFile prova(informacao.absolutePath() + u"/QuilApp.XXXXXX"_s);
    return prova.open();
}

QString LerConfig(Configuracao &configuracao, const QString &secao, const QString &chave, const QString &padrao)
{
    return configuracao.Ler(secao, chave, padrao);
}

void GravarConfig(Configuracao &configuracao, const QString &secao, const QString &chave, const QString &valor)
{
    configuracao.Gravar(secao, chave, valor);
}

void LerOpcoes(Configuracao &configuracao, EstadoPrograma &estado)
{
    Opcoes &opcoes = estado.OpcoesPesquisa;
    opcoes.Arquivo = LerConfig(configuracao, QString::fromUtf16(SECAO_PESQUISA), u"ARQUIVO"_s, opcoes.Arquivo);
    LerCampo(configuracao, u"MINUCIOSA"_s, opcoes.Minuciosa);
    LerCampo(configuracao, u"MULTIPLA"_s, opcoes.Multipla);
    LerCampo(configuracao, u"ESTATISTICAS"_s, opcoes.Estatisticas);
    LerCampo(configuracao, u"ASPAS"_s, opcoes.Aspas);
    LerCampo(configuracao, u"REFERENCIA"_s, opcoes.Referencia);
    LerCampo(configuracao, u"MARCARPALAVRAS"_s, opcoes.MarcarPalavras);
    LerCampo(configuracao, u"QUEBRALINHA"_s, opcoes.QuebraLinha);
    LerCampo(configuracao, u"LIVROPADRÃO"_s, estado.LivroPadrao);
    // These start at 0 like every field, but a user who never chose gets the notation read from
    // each reference (0 and 1 as ever), the references in the order typed and the forgiving search.
    LerCampo(configuracao, u"CATOLICA"_s, opcoes.Catolica, 2);
    LerCampo(configuracao, u"ORDEMDIGITADA"_s, opcoes.OrdemDigitada, 1);
    LerCampo(configuracao, u"IGNORARACENTOS"_s, opcoes.IgnorarAcentos, 1);
}

void GravarOpcoes(Configuracao &configuracao, const EstadoPrograma &estado)
{
    const Opcoes &opcoes = estado.OpcoesPesquisa;
    GravarConfig(configuracao, QString::fromUtf16(SECAO_PESQUISA), u"ARQUIVO"_s, opcoes.Arquivo);
    GravarCampo(configuracao, u"MINUCIOSA"_s, opcoes.Minuciosa);
    GravarCampo(configuracao, u"MULTIPLA"_s, opcoes.Multipla);
    GravarCampo(configuracao, u"ESTATISTICAS"_s, opcoes.Estatisticas);
    GravarCampo(configuracao, u"ASPAS"_s, opcoes.Aspas);
    GravarCampo(configuracao, u"REFERENCIA"_s, opcoes.Referencia);
    GravarCampo(configuracao, u"MARCARPALAVRAS"_s, opcoes.MarcarPalavras);
    GravarCampo(configuracao, u"QUEBRALINHA"_s, opcoes.QuebraLinha);
    GravarCampo(configuracao, u"LIVROPADRÃO"_s, estado.LivroPadrao);
    GravarCampo(configuracao, u"ORDEMDIGITADA"_s, opcoes.OrdemDigitada);
    GravarCampo(configuracao, u"CATOLICA"_s, opcoes.Catolica);
    GravarCampo(configuracao, u"IGNORARACENTOS"_s, opcoes.IgnorarAcentos);
}

// The program has always converted these texts with the run time's integer conversion, which also
// took «1.0», «1,5» (rounded, in the user's locale), «&H10» and «1e2». Here only a plain integer
// is read, the form the program writes: blanks around it, an optional sign, ASCII digits. So
// « -1 », «+6», «007» are numbers; «», «1.0», «1,5», «0x10», «1e2», «- 7», a tab or a non-ASCII
// digit are not (13). Blanks means spaces, as everywhere in the program.
qint16 ConverterInteiro16(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ')
        --fim;
    bool negativo = false;
    if (inicio < fim && (texto.at(inicio) == u'+' || texto.at(inicio) == u'-')) {
        negativo = texto.at(inicio) == u'-';
        ++inicio;
    }
    if (inicio == fim)
        throw ErroNumerado{Erros::TiposIncompativeis};   // type mismatch: no digits at all

    // Every character is checked before the size, so «99999x» is not a number rather than too big.
    // The value stops growing past the limit, so a run of any length cannot overflow it.
    const qint32 limite = negativo ? 32768 : 32767;
    qint32 valor = 0;
    for (qsizetype i = inicio; i < fim; ++i) {
        if (!EhDigito(texto.at(i)))
            throw ErroNumerado{Erros::TiposIncompativeis};
        if (valor <= limite)
            valor = valor * 10 + (texto.at(i).unicode() - u'0');
    }
    if (valor > limite)
        throw ErroNumerado{Erros::Estouro};    // overflow
    return static_cast<qint16>(negativo ? -valor : valor);
}

// std::to_chars gives the shortest text that reads back the same float, and fixed notation keeps
// it within what ConverterPosicao reads (no exponent). A window never reports NaN or infinity;
// should one come, it is stored as 0 rather than as a text no reader understands.
QString FormatarPosicao(float twips)
{
    if (!std::isfinite(twips) || twips == 0.0f)
        twips = 0.0f;   // also turns -0 into 0, which is not negative
    char texto[64];
    const auto resultado = std::to_chars(std::begin(texto), std::end(texto), std::fabs(twips),
                                         std::chars_format::fixed);
    return (twips < 0 ? u"-"_s : u" "_s)
        + QString::fromLatin1(texto, static_cast<qsizetype>(resultado.ptr - texto));
}

// «  1500» and «1500» read 1500, «-120abc» reads -120, «1,5» reads 1, «.5» reads 0.5, «abc» and
// «» read 0. A number beyond the float range («1» followed by a thousand zeros) reads as 0, not as
// the largest float: it is no placement a window ever had, and 0 is what any other unusable text
// gives. A number too small to be a float also reads as 0. The result is always finite.
float ConverterPosicao(const QString &texto)
{
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
    while (i < tamanho && texto.at(i) == u' ')
        ++i;
    bool negativo = false;
    if (i < tamanho && (texto.at(i) == u'+' || texto.at(i) == u'-')) {
        negativo = texto.at(i) == u'-';
        ++i;
    }
    const qsizetype inicioNumero = i;
    while (i < tamanho && EhDigito(texto.at(i)))
        ++i;
    qsizetype digitos = i - inicioNumero;
    if (i < tamanho && texto.at(i) == u'.') {
        qsizetype j = i + 1;
        while (j < tamanho && EhDigito(texto.at(j)))
            ++j;
        digitos += j - (i + 1);
        if (digitos > 0)
            i = j;
    }
    if (digitos == 0)
        return 0.0f;

    const QByteArray numero = texto.mid(inicioNumero, i - inicioNumero).toLatin1();
    float valor = 0.0f;
    const auto resultado = std::from_chars(numero.constBegin(), numero.constEnd(), valor,
                                           std::chars_format::fixed);
    if (resultado.ec != std::errc() || !std::isfinite(valor))
        return 0.0f;
    return (negativo ? -valor : valor) + 0.0f;   // + 0 so «-0» comes back as 0, which is not negative
}

void GravarPosicaoJanela(Configuracao &configuracao, const JanelaPosicionavel &janela, const QString &secao)
{
    GravarConfig(configuracao, secao, u"TOPO"_s, FormatarPosicao(janela.Topo()));
    GravarConfig(configuracao, secao, u"ESQUERDA"_s, FormatarPosicao(janela.Esquerda()));
}

void GravarTamanhoJanela(Configuracao &configuracao, const JanelaPosicionavel &janela, const QString &secao)
{
    GravarConfig(configuracao, secao, u"ALTURA"_s, FormatarPosicao(janela.Altura()));
    GravarConfig(configuracao, secao, u"LARGURA"_s, FormatarPosicao(janela.Largura()));
}

void RestaurarJanela(Configuracao &configuracao, JanelaPosicionavel &janela, const QString &secao)
{
    janela.DefinirTopo(LerPropriedade(configuracao, secao, u"TOPO"_s, janela.Topo()));
    janela.DefinirEsquerda(LerPropriedade(configuracao, secao, u"ESQUERDA"_s, janela.Esquerda()));
    janela.DefinirAltura(LerPropriedade(configuracao, secao, u"ALTURA"_s, janela.Altura()));
    janela.DefinirLargura(LerPropriedade(configuracao, secao, u"LARGURA"_s, janela.Largura()));
}
