// Options persistence, the settings accessors, window placement and the INI file behind them.
// Every case runs under a locale whose decimal separator is a comma, and with XDG_CONFIG_HOME in a
// temporary folder, so the user's own settings are never touched.
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"
#include "apoio/configuracao_memoria.h"
#include "apoio/janela_memoria.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString PESQUISA = u"PESQUISA"_s;
const QString VISUALIZATEXTO = u"VISUALIZATEXTO"_s;

// The ten option keys, in the order they are read and written (CATOLICA, 0 here when written and
// asked with its own default 2 when read, has a test of its own).
const QStringList CHAVES_OPCOES = {u"ARQUIVO"_s, u"MINUCIOSA"_s, u"MULTIPLA"_s, u"ESTATISTICAS"_s,
                                   u"ASPAS"_s, u"REFERENCIA"_s, u"MARCARPALAVRAS"_s,
                                   u"QUEBRALINHA"_s, u"LIVROPADRÃO"_s, u"CATOLICA"_s};

constexpr float MAIOR_FLOAT = std::numeric_limits<float>::max();

// Stores "SECAO/CHAVE=valor" entries; the value may hold "=" itself.
void Preencher(ConfiguracaoMemoria &configuracao, const QStringList &entradas)
{
    for (const QString &entrada : entradas) {
        const qsizetype barra = entrada.indexOf(u'/');
        const qsizetype igual = entrada.indexOf(u'=');
        configuracao.Definir(entrada.left(barra), entrada.mid(barra + 1, igual - barra - 1), entrada.mid(igual + 1));
    }
}

// The eight numbers that follow ARQUIVO, in key order.
QList<int> Numeros(const EstadoPrograma &estado)
{
    const Opcoes &o = estado.OpcoesPesquisa;
    return {o.Minuciosa, o.Multipla, o.Estatisticas, o.Aspas, o.Referencia, o.MarcarPalavras,
            o.QuebraLinha, estado.LivroPadrao};
}

EstadoPrograma EstadoCom(const QString &arquivo, const QList<int> &numeros)
{
    EstadoPrograma estado;
    Opcoes &o = estado.OpcoesPesquisa;
    o.Arquivo = arquivo;
    qint16 *campos[] = {&o.Minuciosa, &o.Multipla, &o.Estatisticas, &o.Aspas, &o.Referencia,
                        &o.MarcarPalavras, &o.QuebraLinha, &estado.LivroPadrao};
    for (int i = 0; i < 8; ++i)
        *campos[i] = static_cast<qint16>(numeros.at(i));
    return estado;
}

// The number of the ErroNumerado that the call threw, 0 when it threw none.
template <typename Funcao>
int NumeroDoErro(Funcao &&funcao)
{
    try {
        funcao();
    } catch (const ErroNumerado &erro) {
        return erro.Numero;
    }
    return 0;
}

// Floats are compared bit for bit: a fuzzy comparison would take 1500.0001 for 1500, -0 for 0.
bool MesmoFloat(float a, float b)
{
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}

QString Descrever(float obtido, float esperado)
{
    const auto texto = [](float valor) {
        return u"%1 (0x%2)"_s.arg(double(valor), 0, 'g', 9).arg(std::bit_cast<quint32>(valor), 8, 16, QChar(u'0'));
    };
    return u"obtido %1, esperado %2"_s.arg(texto(obtido), texto(esperado));
}

QList<float> Valores(const JanelaPosicionavel &janela)
{
    return {janela.Topo(), janela.Esquerda(), janela.Altura(), janela.Largura()};
}

// Points XDG_CONFIG_HOME at a folder for as long as it lives.
class XdgConfigHome {
public:
    explicit XdgConfigHome(const QString &pasta)
        : m_anterior(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta));
    }
    ~XdgConfigHome() { qputenv("XDG_CONFIG_HOME", m_anterior); }

private:
    QByteArray m_anterior;
};

QByteArray LerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

bool EscreverArquivo(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size();
}

// What a second process reads with LerOpcoes and RestaurarJanela (VISUALIZATEXTO), one line each.
QStringList DescreverLeitura(Configuracao &configuracao)
{
    EstadoPrograma estado;
    JanelaMemoria janela(1, 2, 3, 4);
    const int erro = NumeroDoErro([&] { LerOpcoes(configuracao, estado); });
    RestaurarJanela(configuracao, janela, VISUALIZATEXTO);
    QStringList linhas = {u"erro %1"_s.arg(erro), u"ARQUIVO=[%1]"_s.arg(estado.OpcoesPesquisa.Arquivo)};
    for (int numero : Numeros(estado))
        linhas.append(QString::number(numero));
    for (float valor : Valores(janela))
        linhas.append(FormatarPosicao(valor));
    return linhas;
}

// The child run of the test binary: the settings as another process finds them on disk.
int MostrarLeituraDeOutroProcesso()
{
    ConfiguracaoQt configuracao;
    const QByteArray saida = DescreverLeitura(configuracao).join(u'\n').toUtf8();
    std::fwrite(saida.constData(), 1, size_t(saida.size()), stdout);
    return 0;
}

} // namespace

class TesteConfiguracoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void converterInteiro16_data();
    void converterInteiro16();
    void formatarPosicao_data();
    void formatarPosicao();
    void converterPosicao_data();
    void converterPosicao();

    void lerEGravarConfig();
    void lerOpcoesSemChaves_data();
    void lerOpcoesSemChaves();
    void lerOpcoes_data();
    void lerOpcoes();
    void lerOpcoesParaNaChaveInvalida_data();
    void lerOpcoesParaNaChaveInvalida();
    void gravarOpcoes_data();
    void gravarOpcoes();
    void falhaDoArmazenamento();

    void gravarJanela_data();
    void gravarJanela();
    void restaurarJanela_data();
    void restaurarJanela();
    void restaurarJanelaUmaPropriedadeDeCadaVez();
    void janelaIdaEVolta_data();
    void janelaIdaEVolta();

    void arquivoSegueXdgConfigHome();
    void arquivoGravadoPeloQt();
    void arquivoEscritoAMao_data();
    void arquivoEscritoAMao();
    void idaEVoltaEmOutroProcesso();
    void armazenamentoInacessivel_data();
    void armazenamentoInacessivel();

private:
    QTemporaryDir m_pastaPadrao;
};

void TesteConfiguracoes::initTestCase()
{
    QVERIFY(m_pastaPadrao.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pastaPadrao.path()));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// --- conversions -------------------------------------------------------------------------------

void TesteConfiguracoes::converterInteiro16_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("esperado");
    QTest::addColumn<int>("erro");
    const QString muitosDigitos(100000, u'9');
    QTest::newRow("zero") << u"0"_s << 0 << 0;
    QTest::newRow("verdadeiro interno") << u"-1"_s << -1 << 0;
    QTest::newRow("estilo de referência") << u"6"_s << 6 << 0;
    QTest::newRow("sinal de mais") << u"+6"_s << 6 << 0;
    QTest::newRow("brancos em volta") << u"  7 "_s << 7 << 0;
    QTest::newRow("zeros à esquerda") << u"007"_s << 7 << 0;
    QTest::newRow("menos zero") << u"-0"_s << 0 << 0;
    QTest::newRow("maior de 16 bits") << u"32767"_s << 32767 << 0;
    QTest::newRow("menor de 16 bits") << u" -32768"_s << -32768 << 0;
    QTest::newRow("um acima") << u"32768"_s << 0 << 6;
    QTest::newRow("um abaixo") << u"-32769"_s << 0 << 6;
    QTest::newRow("acima de 32 bits") << u"4294967297"_s << 0 << 6;
    QTest::newRow("cem mil dígitos") << muitosDigitos << 0 << 6;
    QTest::newRow("cem mil dígitos negativos") << (u'-' + muitosDigitos) << 0 << 6;
    QTest::newRow("dígitos e depois letra") << (muitosDigitos + u'x') << 0 << 13;
    QTest::newRow("vazio") << u""_s << 0 << 13;
    QTest::newRow("só brancos") << u"   "_s << 0 << 13;
    QTest::newRow("só o sinal") << u"-"_s << 0 << 13;
    QTest::newRow("letras") << u"sim"_s << 0 << 13;
    QTest::newRow("casa decimal com ponto") << u"1.0"_s << 0 << 13;
    QTest::newRow("casa decimal com vírgula") << u"1,5"_s << 0 << 13;
    QTest::newRow("hexadecimal C") << u"0x10"_s << 0 << 13;
    QTest::newRow("hexadecimal Basic") << u"&H10"_s << 0 << 13;
    QTest::newRow("expoente") << u"1e2"_s << 0 << 13;
    QTest::newRow("branco depois do sinal") << u"- 7"_s << 0 << 13;
    QTest::newRow("dois sinais") << u"+-1"_s << 0 << 13;
    QTest::newRow("branco entre dígitos") << u"1 2"_s << 0 << 13;
    QTest::newRow("tabulação") << u"\t7"_s << 0 << 13;
    QTest::newRow("dígito arábico") << u"\u0663"_s << 0 << 13;
    QTest::newRow("dígito de largura total") << u"\uFF17"_s << 0 << 13;
}

void TesteConfiguracoes::converterInteiro16()
{
    QFETCH(QString, texto);
    QFETCH(int, esperado);
    QFETCH(int, erro);
    qint16 obtido = 0;
    QCOMPARE(NumeroDoErro([&] { obtido = ConverterInteiro16(texto); }), erro);
    QCOMPARE(int(obtido), esperado);
}

void TesteConfiguracoes::formatarPosicao_data()
{
    QTest::addColumn<float>("twips");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("inteiro") << 1215.0f << u" 1215"_s;
    QTest::newRow("negativo") << -120.0f << u"-120"_s;
    QTest::newRow("fração com ponto") << 1234.5f << u" 1234.5"_s;
    QTest::newRow("fração negativa") << -0.25f << u"-0.25"_s;
    QTest::newRow("zero") << 0.0f << u" 0"_s;
    QTest::newRow("menos zero não é negativo") << -0.0f << u" 0"_s;
    QTest::newRow("o menor texto do float, não o do double") << 0.1f << u" 0.1"_s;
    QTest::newRow("grande sem expoente") << 1e10f << u" 10000000000"_s;
    QTest::newRow("maior float") << MAIOR_FLOAT << u" 340282346638528859811704183484516925440"_s;
    QTest::newRow("pequeno sem expoente") << -1e-7f << u"-0.0000001"_s;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << u" 0"_s;
    QTest::newRow("infinito") << std::numeric_limits<float>::infinity() << u" 0"_s;
    QTest::newRow("menos infinito") << -std::numeric_limits<float>::infinity() << u" 0"_s;
}

void TesteConfiguracoes::formatarPosicao()
{
    QFETCH(float, twips);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarPosicao(twips), esperado);
}

void TesteConfiguracoes::converterPosicao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<float>("esperado");
    const QString zeros(100000, u'0');
    QTest::newRow("com o branco") << u" 1500"_s << 1500.0f;
    QTest::newRow("sem o branco") << u"1500"_s << 1500.0f;
    QTest::newRow("vários brancos") << u"    1500  "_s << 1500.0f;
    QTest::newRow("negativo") << u"-120"_s << -120.0f;
    QTest::newRow("sinal de mais") << u"+7"_s << 7.0f;
    QTest::newRow("fração") << u" 1234.5"_s << 1234.5f;
    QTest::newRow("fração sem parte inteira") << u".5"_s << 0.5f;
    QTest::newRow("ponto sem fração") << u"5."_s << 5.0f;
    QTest::newRow("negativo sem parte inteira") << u"-.25"_s << -0.25f;
    QTest::newRow("menos zero lê zero") << u"-0"_s << 0.0f;
    QTest::newRow("texto depois do número") << u"1500twips"_s << 1500.0f;
    QTest::newRow("vírgula encerra o número") << u"12,5"_s << 12.0f;
    QTest::newRow("expoente não faz parte") << u"1e999"_s << 1.0f;
    QTest::newRow("segundo ponto encerra") << u"1.2.3"_s << 1.2f;
    QTest::newRow("letras") << u"abc"_s << 0.0f;
    QTest::newRow("vazio") << u""_s << 0.0f;
    QTest::newRow("só brancos") << u"   "_s << 0.0f;
    QTest::newRow("só o sinal") << u"-"_s << 0.0f;
    QTest::newRow("só o ponto") << u"."_s << 0.0f;
    QTest::newRow("branco depois do sinal") << u"- 5"_s << 0.0f;
    QTest::newRow("tabulação não é branco") << u"\t5"_s << 0.0f;
    QTest::newRow("dígito arábico") << u"\u0663"_s << 0.0f;
    QTest::newRow("nan") << u"nan"_s << 0.0f;
    QTest::newRow("inf") << u"-inf"_s << 0.0f;
    QTest::newRow("maior float") << u"340282346638528859811704183484516925440"_s << MAIOR_FLOAT;
    QTest::newRow("acima do maior float") << u"340282356779733661637539395458142568448"_s << 0.0f;
    QTest::newRow("um e mil zeros") << (u'1' + QString(1000, u'0')) << 0.0f;
    QTest::newRow("cem mil noves") << QString(100000, u'9') << 0.0f;
    QTest::newRow("cem mil noves negativos") << (u'-' + QString(100000, u'9')) << 0.0f;
    QTest::newRow("abaixo do menor float") << (u"0."_s + zeros + u'1') << 0.0f;
    QTest::newRow("fração de cem mil zeros") << (u"1500."_s + zeros + u'1') << 1500.0f;
    QTest::newRow("arredonda ao float mais próximo") << u"16777217"_s << 16777216.0f;
    QTest::newRow("menor float positivo") << u"0.000000000000000000000000000000000000000000001"_s
                                          << std::numeric_limits<float>::denorm_min();
}

void TesteConfiguracoes::converterPosicao()
{
    QFETCH(QString, texto);
    QFETCH(float, esperado);
    const float obtido = ConverterPosicao(texto);
    QVERIFY(std::isfinite(obtido));
    QVERIFY2(MesmoFloat(obtido, esperado), qPrintable(Descrever(obtido, esperado)));
}

// --- accessors and options ---------------------------------------------------------------------

void TesteConfiguracoes::lerEGravarConfig()
{
    ConfiguracaoMemoria configuracao;
    QCOMPARE(LerConfig(configuracao, PESQUISA, u"AT"_s), QString());
    QCOMPARE(LerConfig(configuracao, PESQUISA, u"VR"_s, u"1"_s), u"1"_s);
    GravarConfig(configuracao, PESQUISA, u"SempreVisível"_s, u"1"_s);
    QCOMPARE(LerConfig(configuracao, PESQUISA, u"SempreVisível"_s, u"0"_s), u"1"_s);
    QCOMPARE(configuracao.Gravacoes(), QStringList{u"PESQUISA/SempreVisível=1"_s});
    QCOMPARE(configuracao.Leituras(), (QStringList{u"PESQUISA/AT"_s, u"PESQUISA/VR"_s, u"PESQUISA/SempreVisível"_s}));
    // A stored empty text is a value, not a missing key.
    GravarConfig(configuracao, PESQUISA, u"REFBIB0"_s, QString());
    QCOMPARE(LerConfig(configuracao, PESQUISA, u"REFBIB0"_s, u"padrão"_s), QString());
}

void TesteConfiguracoes::lerOpcoesSemChaves_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QStringList>("padroes");
    QTest::newRow("primeira execução") << QString() << QList<int>{0, 0, 0, 0, 0, 0, 0, 0}
                                       << QStringList{u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"2"_s};
    QTest::newRow("valores atuais como padrão") << u"/dados/Bíblia.bbl"_s << QList<int>{1, 0, 1, 3, 6, -1, 1, 19}
                                                << QStringList{u"/dados/Bíblia.bbl"_s, u"1"_s, u"0"_s, u"1"_s, u"3"_s,
                                                               u"6"_s, u"-1"_s, u"1"_s, u"19"_s, u"2"_s};
}

// Missing keys leave every field where it was; each key is asked with its field's text as default.
void TesteConfiguracoes::lerOpcoesSemChaves()
{
    QFETCH(QString, arquivo);
    QFETCH(QList<int>, numeros);
    QFETCH(QStringList, padroes);
    ConfiguracaoMemoria configuracao;
    EstadoPrograma estado = EstadoCom(arquivo, numeros);
    LerOpcoes(configuracao, estado);
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, arquivo);
    QCOMPARE(Numeros(estado), numeros);
    QList<ConfiguracaoMemoria::Acesso> esperados;
    for (qsizetype i = 0; i < CHAVES_OPCOES.size(); ++i)
        esperados.append({false, PESQUISA, CHAVES_OPCOES.at(i), padroes.at(i)});
    esperados.append({false, PESQUISA, u"ORDEMDIGITADA"_s, u"1"_s});    // its own default: the order typed
    esperados.append({false, PESQUISA, u"IGNORARACENTOS"_s, u"1"_s});   // its own default, see tst_opcao_acentos
    QCOMPARE(configuracao.Acessos(), esperados);
}

void TesteConfiguracoes::lerOpcoes_data()
{
    QTest::addColumn<QStringList>("armazenado");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QList<int>>("numeros");
    QTest::newRow("nada guardado: Referência Geral") << QStringList{} << QString() << QList<int>{0, 0, 0, 0, 2, 0, 0, 0};
    QTest::newRow("Só Referência guardada") << QStringList{u"PESQUISA/REFERENCIA=0"_s} << QString()
                                            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("aspas curvas") << QStringList{u"PESQUISA/ASPAS=2"_s} << QString() << QList<int>{0, 0, 0, 2, 2, 0, 0, 0};
    QTest::newRow("referência sem legenda") << QStringList{u"PESQUISA/REFERENCIA=6"_s} << QString()
                                            << QList<int>{0, 0, 0, 0, 6, 0, 0, 0};
    QTest::newRow("livro padrão") << QStringList{u"PESQUISA/LIVROPADRÃO=19"_s} << QString()
                                  << QList<int>{0, 0, 0, 0, 2, 0, 0, 19};
    QTest::newRow("todas as chaves")
        << QStringList{u"PESQUISA/ARQUIVO=/dados/Bíblia, revista.bbl"_s, u"PESQUISA/MINUCIOSA=1"_s,
                       u"PESQUISA/MULTIPLA=0"_s, u"PESQUISA/ESTATISTICAS=1"_s, u"PESQUISA/ASPAS=3"_s,
                       u"PESQUISA/REFERENCIA=5"_s, u"PESQUISA/MARCARPALAVRAS=1"_s, u"PESQUISA/QUEBRALINHA=0"_s,
                       u"PESQUISA/LIVROPADRÃO=66"_s}
        << u"/dados/Bíblia, revista.bbl"_s << QList<int>{1, 0, 1, 3, 5, 1, 0, 66};
    QTest::newRow("brancos, sinais e zeros")
        << QStringList{u"PESQUISA/MINUCIOSA= 1 "_s, u"PESQUISA/MULTIPLA=+1"_s, u"PESQUISA/ESTATISTICAS=-1"_s,
                       u"PESQUISA/ASPAS=004"_s}
        << QString() << QList<int>{1, 1, -1, 4, 2, 0, 0, 0};
    QTest::newRow("extremos de 16 bits")
        << QStringList{u"PESQUISA/REFERENCIA=-32768"_s, u"PESQUISA/QUEBRALINHA=32767"_s}
        << QString() << QList<int>{0, 0, 0, 0, -32768, 0, 32767, 0};
    QTest::newRow("arquivo com branco à frente fica como está")
        << QStringList{u"PESQUISA/ARQUIVO= /b.bbl"_s} << u" /b.bbl"_s << QList<int>{0, 0, 0, 0, 2, 0, 0, 0};
    QTest::newRow("chave sem acento não é LIVROPADRÃO") << QStringList{u"PESQUISA/LIVROPADRAO=19"_s} << QString()
                                                         << QList<int>{0, 0, 0, 0, 2, 0, 0, 0};
    QTest::newRow("chave em minúsculas não conta") << QStringList{u"PESQUISA/aspas=2"_s} << QString()
                                                   << QList<int>{0, 0, 0, 0, 2, 0, 0, 0};
    QTest::newRow("outra seção não conta") << QStringList{u"VISUALIZATEXTO/ASPAS=2"_s} << QString()
                                           << QList<int>{0, 0, 0, 0, 2, 0, 0, 0};
}

void TesteConfiguracoes::lerOpcoes()
{
    QFETCH(QStringList, armazenado);
    QFETCH(QString, arquivo);
    QFETCH(QList<int>, numeros);
    ConfiguracaoMemoria configuracao;
    Preencher(configuracao, armazenado);
    EstadoPrograma estado;
    LerOpcoes(configuracao, estado);
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, arquivo);
    QCOMPARE(Numeros(estado), numeros);
    QCOMPARE(estado.OpcoesPesquisa.RefazerConsulta, qint16(0));
}

void TesteConfiguracoes::lerOpcoesParaNaChaveInvalida_data()
{
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("erro");
    QTest::addColumn<QList<int>>("numeros");
    // Starting from 11..18, every stored key valid but one: the fields before it take the stored
    // values 1, 1, 1, 2, 6, 1, 1, 19; the one at fault and those after it keep 11..18.
    QTest::newRow("MINUCIOSA não é número") << u"MINUCIOSA"_s << u"sim"_s << 13 << QList<int>{11, 12, 13, 14, 15, 16, 17, 18};
    QTest::newRow("MINUCIOSA vazia") << u"MINUCIOSA"_s << u""_s << 13 << QList<int>{11, 12, 13, 14, 15, 16, 17, 18};
    QTest::newRow("ASPAS acima de 16 bits") << u"ASPAS"_s << u"32768"_s << 6 << QList<int>{1, 1, 1, 14, 15, 16, 17, 18};
    QTest::newRow("REFERENCIA com casa decimal") << u"REFERENCIA"_s << u"6.0"_s << 13 << QList<int>{1, 1, 1, 2, 15, 16, 17, 18};
    QTest::newRow("MARCARPALAVRAS abaixo de 16 bits") << u"MARCARPALAVRAS"_s << u"-32769"_s << 6
                                                      << QList<int>{1, 1, 1, 2, 6, 16, 17, 18};
    QTest::newRow("QUEBRALINHA hexadecimal") << u"QUEBRALINHA"_s << u"&H1"_s << 13 << QList<int>{1, 1, 1, 2, 6, 1, 17, 18};
    QTest::newRow("LIVROPADRÃO com vírgula") << u"LIVROPADRÃO"_s << u"1,5"_s << 13 << QList<int>{1, 1, 1, 2, 6, 1, 1, 18};
}

void TesteConfiguracoes::lerOpcoesParaNaChaveInvalida()
{
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    QFETCH(int, erro);
    QFETCH(QList<int>, numeros);
    ConfiguracaoMemoria configuracao;
    Preencher(configuracao, {u"PESQUISA/ARQUIVO=novo.bbl"_s, u"PESQUISA/MINUCIOSA=1"_s, u"PESQUISA/MULTIPLA=1"_s,
                             u"PESQUISA/ESTATISTICAS=1"_s, u"PESQUISA/ASPAS=2"_s, u"PESQUISA/REFERENCIA=6"_s,
                             u"PESQUISA/MARCARPALAVRAS=1"_s, u"PESQUISA/QUEBRALINHA=1"_s, u"PESQUISA/LIVROPADRÃO=19"_s});
    configuracao.Definir(PESQUISA, chave, valor);
    EstadoPrograma estado = EstadoCom(u"atual.bbl"_s, {11, 12, 13, 14, 15, 16, 17, 18});
    QCOMPARE(NumeroDoErro([&] { LerOpcoes(configuracao, estado); }), erro);
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, u"novo.bbl"_s);
    QCOMPARE(Numeros(estado), numeros);
    QStringList lidas;
    for (const QString &chaveLida : CHAVES_OPCOES.mid(0, CHAVES_OPCOES.indexOf(chave) + 1))
        lidas.append(PESQUISA + u'/' + chaveLida);
    QCOMPARE(configuracao.Leituras(), lidas);
}

void TesteConfiguracoes::gravarOpcoes_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QStringList>("gravacoes");
    QTest::newRow("verdadeiros internos")
        << u"/dados/Bíblia.bbl"_s << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}
        << QStringList{u"PESQUISA/ARQUIVO=/dados/Bíblia.bbl"_s, u"PESQUISA/MINUCIOSA=-1"_s, u"PESQUISA/MULTIPLA=-1"_s,
                       u"PESQUISA/ESTATISTICAS=-1"_s, u"PESQUISA/ASPAS=-1"_s, u"PESQUISA/REFERENCIA=-1"_s,
                       u"PESQUISA/MARCARPALAVRAS=-1"_s, u"PESQUISA/QUEBRALINHA=-1"_s, u"PESQUISA/LIVROPADRÃO=-1"_s,
                       u"PESQUISA/ORDEMDIGITADA=0"_s,
                       u"PESQUISA/CATOLICA=0"_s};
    QTest::newRow("primeira execução")
        << QString() << QList<int>{0, 0, 0, 0, 0, 0, 0, 0}
        << QStringList{u"PESQUISA/ARQUIVO="_s, u"PESQUISA/MINUCIOSA=0"_s, u"PESQUISA/MULTIPLA=0"_s,
                       u"PESQUISA/ESTATISTICAS=0"_s, u"PESQUISA/ASPAS=0"_s, u"PESQUISA/REFERENCIA=0"_s,
                       u"PESQUISA/MARCARPALAVRAS=0"_s, u"PESQUISA/QUEBRALINHA=0"_s, u"PESQUISA/LIVROPADRÃO=0"_s,
                       u"PESQUISA/ORDEMDIGITADA=0"_s,
                       u"PESQUISA/CATOLICA=0"_s};
    QTest::newRow("cada campo no seu lugar")
        << u" a, b.bbl "_s << QList<int>{1, 0, 1, 3, 6, 0, 1, 43}
        << QStringList{u"PESQUISA/ARQUIVO= a, b.bbl "_s, u"PESQUISA/MINUCIOSA=1"_s, u"PESQUISA/MULTIPLA=0"_s,
                       u"PESQUISA/ESTATISTICAS=1"_s, u"PESQUISA/ASPAS=3"_s, u"PESQUISA/REFERENCIA=6"_s,
                       u"PESQUISA/MARCARPALAVRAS=0"_s, u"PESQUISA/QUEBRALINHA=1"_s, u"PESQUISA/LIVROPADRÃO=43"_s,
                       u"PESQUISA/ORDEMDIGITADA=0"_s,
                       u"PESQUISA/CATOLICA=0"_s};
    QTest::newRow("extremos de 16 bits")
        << u"x"_s << QList<int>{-32768, 32767, 0, 4, 0, 0, 0, 66}
        << QStringList{u"PESQUISA/ARQUIVO=x"_s, u"PESQUISA/MINUCIOSA=-32768"_s, u"PESQUISA/MULTIPLA=32767"_s,
                       u"PESQUISA/ESTATISTICAS=0"_s, u"PESQUISA/ASPAS=4"_s, u"PESQUISA/REFERENCIA=0"_s,
                       u"PESQUISA/MARCARPALAVRAS=0"_s, u"PESQUISA/QUEBRALINHA=0"_s, u"PESQUISA/LIVROPADRÃO=66"_s,
                       u"PESQUISA/ORDEMDIGITADA=0"_s,
                       u"PESQUISA/CATOLICA=0"_s};
}

// The exact texts and order written, and the same values read back into a fresh state.
void TesteConfiguracoes::gravarOpcoes()
{
    QFETCH(QString, arquivo);
    QFETCH(QList<int>, numeros);
    QFETCH(QStringList, gravacoes);
    ConfiguracaoMemoria configuracao;
    EstadoPrograma estado = EstadoCom(arquivo, numeros);
    estado.OpcoesPesquisa.RefazerConsulta = -1;
    GravarOpcoes(configuracao, estado);
    gravacoes.append(u"PESQUISA/IGNORARACENTOS=0"_s);   // after the others, see tst_opcao_acentos
    QCOMPARE(configuracao.Gravacoes(), gravacoes);
    QCOMPARE(configuracao.QuantidadeDeChaves(), 12);

    EstadoPrograma lido = EstadoCom(u"outro"_s, {5, 5, 5, 5, 5, 5, 5, 5});
    LerOpcoes(configuracao, lido);
    QCOMPARE(lido.OpcoesPesquisa.Arquivo, arquivo);
    QCOMPARE(Numeros(lido), numeros);
    QCOMPARE(lido.OpcoesPesquisa.RefazerConsulta, qint16(0));
}

// Neither routine handles a store failure: it reaches the caller at the first key.
void TesteConfiguracoes::falhaDoArmazenamento()
{
    ConfiguracaoMemoria configuracao;
    Preencher(configuracao, {u"PESQUISA/ARQUIVO=novo.bbl"_s, u"PESQUISA/ASPAS=2"_s});
    configuracao.FalharLeituras(75);
    EstadoPrograma estado = EstadoCom(u"atual.bbl"_s, {1, 1, 1, 1, 1, 1, 1, 1});
    QCOMPARE(NumeroDoErro([&] { LerOpcoes(configuracao, estado); }), 75);
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, u"atual.bbl"_s);
    QCOMPARE(Numeros(estado), (QList<int>{1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(configuracao.Leituras(), QStringList{u"PESQUISA/ARQUIVO"_s});

    configuracao.FalharGravacoes(75);
    QCOMPARE(NumeroDoErro([&] { GravarOpcoes(configuracao, estado); }), 75);
    QCOMPARE(configuracao.Gravacoes(), QStringList{u"PESQUISA/ARQUIVO=atual.bbl"_s});
    QCOMPARE(configuracao.Valor(PESQUISA, u"ARQUIVO"_s), u"novo.bbl"_s);
}

// --- window placement --------------------------------------------------------------------------

void TesteConfiguracoes::gravarJanela_data()
{
    QTest::addColumn<bool>("tamanho");
    QTest::addColumn<QString>("secao");
    QTest::addColumn<QStringList>("gravacoes");
    QTest::newRow("posição da janela principal")
        << false << PESQUISA << QStringList{u"PESQUISA/TOPO= 1215"_s, u"PESQUISA/ESQUERDA=-120"_s};
    QTest::newRow("posição da janela de resultado")
        << false << VISUALIZATEXTO << QStringList{u"VISUALIZATEXTO/TOPO= 1215"_s, u"VISUALIZATEXTO/ESQUERDA=-120"_s};
    QTest::newRow("tamanho da janela de resultado")
        << true << VISUALIZATEXTO << QStringList{u"VISUALIZATEXTO/ALTURA= 1234.5"_s, u"VISUALIZATEXTO/LARGURA= 0"_s};
}

void TesteConfiguracoes::gravarJanela()
{
    QFETCH(bool, tamanho);
    QFETCH(QString, secao);
    QFETCH(QStringList, gravacoes);
    ConfiguracaoMemoria configuracao;
    const JanelaMemoria janela(1215, -120, 1234.5f, 0);
    if (tamanho)
        GravarTamanhoJanela(configuracao, janela, secao);
    else
        GravarPosicaoJanela(configuracao, janela, secao);
    QCOMPARE(configuracao.Gravacoes(), gravacoes);
    QVERIFY(configuracao.Leituras().isEmpty());
}

void TesteConfiguracoes::restaurarJanela_data()
{
    QTest::addColumn<QStringList>("armazenado");
    QTest::addColumn<QList<float>>("esperado");
    QTest::newRow("primeira execução") << QStringList() << QList<float>{100, 200, 300, 400};
    QTest::newRow("TOPO com o branco") << QStringList{u"VISUALIZATEXTO/TOPO= 1500"_s} << QList<float>{1500, 200, 300, 400};
    QTest::newRow("TOPO sem o branco") << QStringList{u"VISUALIZATEXTO/TOPO=1500"_s} << QList<float>{1500, 200, 300, 400};
    QTest::newRow("TOPO de letras") << QStringList{u"VISUALIZATEXTO/TOPO=abc"_s} << QList<float>{0, 200, 300, 400};
    QTest::newRow("TOPO vazio") << QStringList{u"VISUALIZATEXTO/TOPO="_s} << QList<float>{0, 200, 300, 400};
    QTest::newRow("os quatro valores")
        << QStringList{u"VISUALIZATEXTO/TOPO= 1215"_s, u"VISUALIZATEXTO/ESQUERDA=-120"_s,
                       u"VISUALIZATEXTO/ALTURA= 1234.5"_s, u"VISUALIZATEXTO/LARGURA= 6000"_s}
        << QList<float>{1215, -120, 1234.5f, 6000};
    QTest::newRow("valores hostis")
        << QStringList{u"VISUALIZATEXTO/TOPO="_s + QString(100000, u'9'), u"VISUALIZATEXTO/ESQUERDA=1e999"_s,
                       u"VISUALIZATEXTO/ALTURA=NaN"_s, u"VISUALIZATEXTO/LARGURA=-1"_s + QString(1000, u'0')}
        << QList<float>{0, 1, 0, 0};
    QTest::newRow("outra seção não conta") << QStringList{u"PESQUISA/TOPO= 1500"_s, u"PESQUISA/LARGURA= 9"_s}
                                           << QList<float>{100, 200, 300, 400};
}

void TesteConfiguracoes::restaurarJanela()
{
    QFETCH(QStringList, armazenado);
    QFETCH(QList<float>, esperado);
    ConfiguracaoMemoria configuracao;
    Preencher(configuracao, armazenado);
    JanelaMemoria janela(100, 200, 300, 400);
    RestaurarJanela(configuracao, janela, VISUALIZATEXTO);
    const QList<float> obtido = Valores(janela);
    for (qsizetype i = 0; i < obtido.size(); ++i)
        QVERIFY2(MesmoFloat(obtido.at(i), esperado.at(i)), qPrintable(Descrever(obtido.at(i), esperado.at(i))));
    QCOMPARE(janela.Alteracoes(), (QStringList{u"Topo"_s, u"Esquerda"_s, u"Altura"_s, u"Largura"_s}));
}

// Each key is read with the window's current value of that property as default, and the window
// has already taken every earlier key when the next one is read.
void TesteConfiguracoes::restaurarJanelaUmaPropriedadeDeCadaVez()
{
    ConfiguracaoMemoria configuracao;
    Preencher(configuracao, {u"PESQUISA/TOPO= 1500"_s, u"PESQUISA/ESQUERDA=-120"_s, u"PESQUISA/ALTURA= 1234.5"_s});
    JanelaMemoria janela(100, 200, 300, 400.5f);
    QList<QList<float>> vistas;
    configuracao.DefinirAoAcessar([&](const ConfiguracaoMemoria::Acesso &) { vistas.append(Valores(janela)); });
    RestaurarJanela(configuracao, janela, PESQUISA);

    const QList<ConfiguracaoMemoria::Acesso> esperados = {
        {false, PESQUISA, u"TOPO"_s, u" 100"_s}, {false, PESQUISA, u"ESQUERDA"_s, u" 200"_s},
        {false, PESQUISA, u"ALTURA"_s, u" 300"_s}, {false, PESQUISA, u"LARGURA"_s, u" 400.5"_s}};
    QCOMPARE(configuracao.Acessos(), esperados);
    const QList<QList<float>> vistasEsperadas = {
        {100, 200, 300, 400.5f}, {1500, 200, 300, 400.5f}, {1500, -120, 300, 400.5f}, {1500, -120, 1234.5f, 400.5f}};
    QCOMPARE(vistas, vistasEsperadas);
    QCOMPARE(Valores(janela), (QList<float>{1500, -120, 1234.5f, 400.5f}));
}

void TesteConfiguracoes::janelaIdaEVolta_data()
{
    QTest::addColumn<QList<float>>("valores");
    QTest::newRow("inteiros") << QList<float>{1215, -120, 6000, 9600};
    QTest::newRow("frações") << QList<float>{0.1f, -0.25f, 1234.5f, 1.0f / 3};
    QTest::newRow("limites do float")
        << QList<float>{MAIOR_FLOAT, -MAIOR_FLOAT, std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::min()};
    QTest::newRow("grandes e pequenos") << QList<float>{1e10f, -1e-7f, 16777215.0f, 0.0f};
}

// Whatever a window reports comes back bit for bit, through the texts the store keeps.
void TesteConfiguracoes::janelaIdaEVolta()
{
    QFETCH(QList<float>, valores);
    ConfiguracaoMemoria configuracao;
    const JanelaMemoria origem(valores.at(0), valores.at(1), valores.at(2), valores.at(3));
    GravarPosicaoJanela(configuracao, origem, VISUALIZATEXTO);
    GravarTamanhoJanela(configuracao, origem, VISUALIZATEXTO);
    JanelaMemoria destino(7, 7, 7, 7);
    RestaurarJanela(configuracao, destino, VISUALIZATEXTO);
    const QList<float> obtido = Valores(destino);
    for (qsizetype i = 0; i < valores.size(); ++i)
        QVERIFY2(MesmoFloat(obtido.at(i), valores.at(i)), qPrintable(Descrever(obtido.at(i), valores.at(i))));
}

// --- the INI file ------------------------------------------------------------------------------

void TesteConfiguracoes::arquivoSegueXdgConfigHome()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    {
        XdgConfigHome xdg(pasta.path());
        QCOMPARE(ConfiguracaoQt().Arquivo(), pasta.path() + u"/QuilApp/QuilApp.ini"_s);
    }
    {
        XdgConfigHome xdg(QString{});
        QCOMPARE(ConfiguracaoQt().Arquivo(), QDir::homePath() + u"/.config/QuilApp/QuilApp.ini"_s);
    }
    // Only the location is worked out at construction: nothing is created before the first write.
    QVERIFY(!QFileInfo::exists(pasta.path() + u"/QuilApp"_s));
}

// What lands on disk, byte for byte, line by line: escaped accented keys, the quoted leading blank.
void TesteConfiguracoes::arquivoGravadoPeloQt()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    XdgConfigHome xdg(pasta.path());
    ConfiguracaoQt configuracao;
    EstadoPrograma estado = EstadoCom(u"/dados/Bíblia Almeida, revista.bbl"_s, {1, 0, -1, 2, 6, 0, 1, 19});
    GravarOpcoes(configuracao, estado);
    GravarConfig(configuracao, PESQUISA, u"SempreVisível"_s, u"1"_s);
    GravarPosicaoJanela(configuracao, JanelaMemoria(1215, -120, 1234.5f, 6000), VISUALIZATEXTO);
    GravarTamanhoJanela(configuracao, JanelaMemoria(1215, -120, 1234.5f, 6000), VISUALIZATEXTO);

    const QByteArray conteudo = LerArquivo(pasta.path() + u"/QuilApp/QuilApp.ini"_s);
    QList<QByteArray> linhas = conteudo.split('\n');
    linhas.removeAll(QByteArray());
    QList<QByteArray> esperadas = {
        "[PESQUISA]", "ARQUIVO=\"/dados/Bíblia Almeida, revista.bbl\"", "MINUCIOSA=1", "MULTIPLA=0",
        "ESTATISTICAS=-1", "ASPAS=2", "REFERENCIA=6", "MARCARPALAVRAS=0", "QUEBRALINHA=1", "LIVROPADR%C3O=19", "ORDEMDIGITADA=0", "CATOLICA=0",
        "IGNORARACENTOS=0", "SempreVis%EDvel=1", "[VISUALIZATEXTO]", "TOPO=\" 1215\"", "ESQUERDA=-120", "ALTURA=\" 1234.5\"",
        "LARGURA=\" 6000\""};
    // Qt orders the keys of a section its own way; the sections keep theirs.
    QVERIFY2(linhas.indexOf("[PESQUISA]") < linhas.indexOf("LIVROPADR%C3O=19")
                 && linhas.indexOf("LIVROPADR%C3O=19") < linhas.indexOf("[VISUALIZATEXTO]")
                 && linhas.indexOf("[VISUALIZATEXTO]") < linhas.indexOf("TOPO=\" 1215\""),
             conteudo.constData());
    std::sort(linhas.begin(), linhas.end());
    std::sort(esperadas.begin(), esperadas.end());
    QCOMPARE(linhas, esperadas);

    // A fresh store in this process, once the writer has gone, reads the same texts.
    ConfiguracaoQt outra;
    QCOMPARE(outra.Ler(PESQUISA, u"LIVROPADRÃO"_s), u"19"_s);
    QCOMPARE(outra.Ler(PESQUISA, u"ARQUIVO"_s), u"/dados/Bíblia Almeida, revista.bbl"_s);
    QCOMPARE(outra.Ler(VISUALIZATEXTO, u"TOPO"_s), u" 1215"_s);
    QCOMPARE(outra.Ler(VISUALIZATEXTO, u"ALTURA"_s), u" 1234.5"_s);
}

void TesteConfiguracoes::arquivoEscritoAMao_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("secao");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("chave acentuada escapada") << QByteArray("[PESQUISA]\nLIVROPADR%C3O=19\n")
                                              << PESQUISA << u"LIVROPADRÃO"_s << u"19"_s;
    QTest::newRow("chave de caixa mista escapada") << QByteArray("[PESQUISA]\nSempreVis%EDvel=1\n")
                                                   << PESQUISA << u"SempreVisível"_s << u"1"_s;
    QTest::newRow("branco à frente entre aspas") << QByteArray("[VISUALIZATEXTO]\nTOPO=\" 1500\"\n")
                                                 << VISUALIZATEXTO << u"TOPO"_s << u" 1500"_s;
    QTest::newRow("branco à frente sem aspas se perde") << QByteArray("[VISUALIZATEXTO]\nTOPO= 1500\n")
                                                        << VISUALIZATEXTO << u"TOPO"_s << u"1500"_s;
    QTest::newRow("texto UTF-8") << QByteArray("[PESQUISA]\nARQUIVO=/dados/Bíblia.bbl\n")
                                 << PESQUISA << u"ARQUIVO"_s << u"/dados/Bíblia.bbl"_s;
    QTest::newRow("vírgulas sem aspas") << QByteArray("[PESQUISA]\nARQUIVO=/dados/a, b.bbl\n")
                                        << PESQUISA << u"ARQUIVO"_s << u"/dados/a, b.bbl"_s;
    QTest::newRow("valor vazio não é chave ausente") << QByteArray("[PESQUISA]\nASPAS=\n")
                                                     << PESQUISA << u"ASPAS"_s << u""_s;
    QTest::newRow("chave ausente") << QByteArray("[PESQUISA]\nASPAS=2\n") << PESQUISA << u"MULTIPLA"_s << u"<padrão>"_s;
    QTest::newRow("seção ausente") << QByteArray("[PESQUISA]\nTOPO=5\n") << VISUALIZATEXTO << u"TOPO"_s << u"<padrão>"_s;
    QTest::newRow("seção em minúsculas é outra") << QByteArray("[pesquisa]\nASPAS=2\n") << PESQUISA << u"ASPAS"_s
                                                 << u"<padrão>"_s;
    QTest::newRow("seção sem colchete de fechamento") << QByteArray("[PESQUISA\nASPAS=2\n")
                                                      << PESQUISA << u"ASPAS"_s << u"2"_s;
    QTest::newRow("linha sem sinal de igual") << QByteArray("[PESQUISA]\nlixo\nASPAS=2\n")
                                              << PESQUISA << u"ASPAS"_s << u"2"_s;
    QTest::newRow("valor que o Qt lê como outro tipo") << QByteArray("[PESQUISA]\nASPAS=@Rect(1 2 3 4)\n")
                                                       << PESQUISA << u"ASPAS"_s << u""_s;
}

// Each case is a new file in a new folder, so Qt has no cached copy: this is what the disk says.
// A damaged file is read as far as Qt can and the next write still goes through.
void TesteConfiguracoes::arquivoEscritoAMao()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, secao);
    QFETCH(QString, chave);
    QFETCH(QString, esperado);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    XdgConfigHome xdg(pasta.path());
    QVERIFY(EscreverArquivo(pasta.path() + u"/QuilApp/QuilApp.ini"_s, conteudo));
    ConfiguracaoQt configuracao;
    QString obtido;
    QCOMPARE(NumeroDoErro([&] { obtido = LerConfig(configuracao, secao, chave, u"<padrão>"_s); }), 0);
    QCOMPARE(obtido, esperado);
    QCOMPARE(NumeroDoErro([&] { GravarConfig(configuracao, PESQUISA, u"VR"_s, u"0"_s); }), 0);
    QCOMPARE(LerConfig(configuracao, PESQUISA, u"VR"_s), u"0"_s);
}

// The real test of a round trip: another process, with its own QSettings, reads what this one
// wrote (objects in one process share a cached copy of the file).
void TesteConfiguracoes::idaEVoltaEmOutroProcesso()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    XdgConfigHome xdg(pasta.path());
    const EstadoPrograma estado = EstadoCom(u" /dados/Bíblia, revista.bbl"_s, {-1, 0, 1, 3, 6, -32768, 32767, 19});
    const JanelaMemoria janela(1215, -120, 1234.5f, 0.1f);
    {
        ConfiguracaoQt configuracao;
        GravarOpcoes(configuracao, estado);
        GravarPosicaoJanela(configuracao, janela, VISUALIZATEXTO);
        GravarTamanhoJanela(configuracao, janela, VISUALIZATEXTO);
    }
    const QStringList esperado = {u"erro 0"_s, u"ARQUIVO=[ /dados/Bíblia, revista.bbl]"_s, u"-1"_s, u"0"_s, u"1"_s,
                                  u"3"_s, u"6"_s, u"-32768"_s, u"32767"_s, u"19"_s,
                                  u" 1215"_s, u"-120"_s, u" 1234.5"_s, u" 0.1"_s};
    QProcess filho;
    filho.start(QCoreApplication::applicationFilePath(), {u"--ler-configuracao"_s});
    QVERIFY(filho.waitForFinished(60000));
    QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
    QCOMPARE(filho.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(filho.readAllStandardOutput()).split(u'\n'), esperado);

    // And a fresh store in this process agrees.
    ConfiguracaoQt outra;
    QCOMPARE(DescreverLeitura(outra), esperado);
}

enum Situacao { PastaSomenteLeitura, ArquivoGravavelEmPastaSomenteLeitura, AbaixoDeArquivoComum, ArquivoEhPasta };

void TesteConfiguracoes::armazenamentoInacessivel_data()
{
    QTest::addColumn<int>("situacao");
    QTest::addColumn<int>("erroLeitura");
    QTest::addColumn<QString>("lido");
    QTest::newRow("pasta somente leitura") << int(PastaSomenteLeitura) << 0 << u"2"_s;
    QTest::newRow("arquivo gravável numa pasta somente leitura") << int(ArquivoGravavelEmPastaSomenteLeitura) << 0
                                                                 << u"2"_s;
    QTest::newRow("XDG_CONFIG_HOME abaixo de um arquivo comum") << int(AbaixoDeArquivoComum) << 0 << u"<padrão>"_s;
    QTest::newRow("QuilApp.ini é uma pasta") << int(ArquivoEhPasta) << 75 << QString();
}

// A store that cannot be written raises 75 at every write and never crashes; what it holds stays.
void TesteConfiguracoes::armazenamentoInacessivel()
{
    QFETCH(int, situacao);
    QFETCH(int, erroLeitura);
    QFETCH(QString, lido);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString pastaApp = pasta.path() + u"/QuilApp"_s;
    const QString ini = pastaApp + u"/QuilApp.ini"_s;
    const QByteArray conteudo = "[PESQUISA]\nASPAS=2\n";
    QString xdgConfigHome = pasta.path();
    const QFile::Permissions permissoesPasta = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto restaurar = qScopeGuard([&] { QFile::setPermissions(pastaApp, permissoesPasta); });
    switch (situacao) {
    case PastaSomenteLeitura:
    case ArquivoGravavelEmPastaSomenteLeitura: {
        QVERIFY(EscreverArquivo(ini, conteudo));
        if (situacao == PastaSomenteLeitura)
            QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(pastaApp, QFile::ReadOwner | QFile::ExeOwner));
        QFile teste(pastaApp + u"/teste"_s);
        if (teste.open(QIODevice::WriteOnly)) {
            teste.remove();
            QSKIP("This user writes into read-only folders (root): no way to make one here");
        }
        break;
    }
    case AbaixoDeArquivoComum:
        QVERIFY(EscreverArquivo(pasta.path() + u"/comum"_s, "não sou uma pasta"));
        xdgConfigHome = pasta.path() + u"/comum/config"_s;
        break;
    case ArquivoEhPasta:
        QVERIFY(QDir().mkpath(ini));
        break;
    }
    XdgConfigHome xdg(xdgConfigHome);
    ConfiguracaoQt configuracao;

    QString obtido;
    QCOMPARE(NumeroDoErro([&] { obtido = LerConfig(configuracao, PESQUISA, u"ASPAS"_s, u"<padrão>"_s); }), erroLeitura);
    QCOMPARE(obtido, lido);
    QCOMPARE(NumeroDoErro([&] { GravarConfig(configuracao, PESQUISA, u"AT"_s, u"1"_s); }), 75);
    EstadoPrograma estado;
    QCOMPARE(NumeroDoErro([&] { GravarOpcoes(configuracao, estado); }), 75);
    QCOMPARE(NumeroDoErro([&] { GravarPosicaoJanela(configuracao, JanelaMemoria(1, 2, 3, 4), PESQUISA); }), 75);
    // The failed writes leave nothing behind in Qt's shared copy: no stored value that never
    // reached the file, and no pending write that makes the next reads fail.
    QCOMPARE(NumeroDoErro([&] { obtido = LerConfig(configuracao, PESQUISA, u"AT"_s, u"<padrão>"_s); }), erroLeitura);
    if (erroLeitura == 0)
        QCOMPARE(obtido, u"<padrão>"_s);
    QCOMPARE(NumeroDoErro([&] { obtido = LerConfig(configuracao, PESQUISA, u"ASPAS"_s, u"<padrão>"_s); }), erroLeitura);
    if (erroLeitura == 0)
        QCOMPARE(obtido, lido);

    switch (situacao) {
    case PastaSomenteLeitura:
    case ArquivoGravavelEmPastaSomenteLeitura:
        QCOMPARE(LerArquivo(ini), conteudo);
        break;
    case AbaixoDeArquivoComum:
        QCOMPARE(LerArquivo(pasta.path() + u"/comum"_s), QByteArray("não sou uma pasta"));
        break;
    case ArquivoEhPasta:
        QVERIFY(QFileInfo(ini).isDir());
        break;
    }
}

// The test binary doubles as the second process of idaEVoltaEmOutroProcesso.
int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--ler-configuracao") == 0)
        return MostrarLeituraDeOutroProcesso();
    TesteConfiguracoes teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_configuracoes.moc"
