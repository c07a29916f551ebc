// The settings of a run held in memory: the file is read once and written once, every key the
// program keeps comes back as it went in, the file it writes is the one the key-by-key store
// wrote, old files keep working (keys and sections the program does not know included), the
// defaults for absent keys are the ones of before, and failures leave nothing lost.
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"
#include "nucleo/preferencias.h"
#include "apoio/configuracao_memoria.h"
#include "apoio/janela_memoria.h"
#include "apoio/vigia_arquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString PESQUISA = u"PESQUISA"_s;
const QString VISUALIZATEXTO = u"VISUALIZATEXTO"_s;

// Points XDG_CONFIG_HOME at a folder while it lives, so ConfiguracaoQt uses a file of its own.
class XdgConfigHome {
public:
    explicit XdgConfigHome(const QString &pasta) : m_anterior(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", pasta.toUtf8());
    }
    ~XdgConfigHome() { qputenv("XDG_CONFIG_HOME", m_anterior); }

private:
    QByteArray m_anterior;
};

QString ArquivoIni(const QTemporaryDir &pasta)
{
    return pasta.filePath(u"QuilApp/QuilApp.ini"_s);
}

QByteArray LerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

void EscreverArquivo(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

template <typename Passo>
int NumeroDoErro(Passo &&passo)
{
    try {
        passo();
    } catch (const ErroNumerado &erro) {
        return erro.Numero;
    }
    return 0;
}

// Every key the program keeps, with a value of the kind it stores there.
QList<ValorConfiguracao> TodasAsChaves()
{
    QList<ValorConfiguracao> chaves = {
        {PESQUISA, u"ARQUIVO"_s, u"/dados/Bíblia Almeida, revista.bbl"_s},
        {PESQUISA, u"MINUCIOSA"_s, u"1"_s},
        {PESQUISA, u"MULTIPLA"_s, u"0"_s},
        {PESQUISA, u"ESTATISTICAS"_s, u"1"_s},
        {PESQUISA, u"ASPAS"_s, u"2"_s},
        {PESQUISA, u"REFERENCIA"_s, u"6"_s},
        {PESQUISA, u"MARCARPALAVRAS"_s, u"1"_s},
        {PESQUISA, u"QUEBRALINHA"_s, u"1"_s},
        {PESQUISA, u"LIVROPADRÃO"_s, u"43"_s},
        {PESQUISA, u"ORDEMDIGITADA"_s, u"0"_s},
        {PESQUISA, u"CATOLICA"_s, u"2"_s},
        {PESQUISA, u"IGNORARACENTOS"_s, u"0"_s},
        {PESQUISA, u"AT"_s, u"1"_s},
        {PESQUISA, u"SempreVisível"_s, u"1"_s},
        {PESQUISA, u"VR"_s, u"0"_s},
        {PESQUISA, u"TOPO"_s, u" 1215"_s},
        {PESQUISA, u"ESQUERDA"_s, u"-120"_s},
        {VISUALIZATEXTO, u"TOPO"_s, u" 900"_s},
        {VISUALIZATEXTO, u"ESQUERDA"_s, u" 3000.5"_s},
        {VISUALIZATEXTO, u"ALTURA"_s, u" 4680"_s},
        {VISUALIZATEXTO, u"LARGURA"_s, u" 5685"_s},
        {VISUALIZATEXTO, u"ZOOM"_s, u"-3"_s},
        {u"Quiltora"_s, u"Programa"_s, u"/usr/bin/quiltora"_s},
    };
    const QStringList referencias = {u"Jo 3:16"_s, u"1 Jo 2; Sl 23"_s, u"Gn 1:1-5,7"_s, u"Mt 5ss"_s, u"NT"_s,
                                     u"Jo 3,16"_s, QString(), u"Salmo vinte e três"_s, u"Ap 22"_s, u"Êx 20"_s};
    const QStringList palavras = {u"amor;fé"_s, u"coração"_s, QString(), u"luz"_s, u"\"Deus\""_s,
                                  u"a, b"_s, QString(), QString(), u"graça"_s, u"paz"_s};
    for (int i = 0; i < 10; ++i) {
        chaves.append({PESQUISA, u"REFBIB%1"_s.arg(i), referencias.at(i)});
        chaves.append({PESQUISA, u"ENC%1"_s.arg(i), palavras.at(i)});
    }
    return chaves;
}

} // namespace

class TestePreferencias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void todasAsChavesVoltamIguais();
    void valoresVoltamIguais_data();
    void valoresVoltamIguais();
    void padroesDeChavesAusentes();
    void arquivoAntigoContinuaValendo();
    void semMudancaNaoGrava();
    void umaGravacaoNaOrdemDasMudancas();
    void falhaAoGravarGuardaAsMudancas();
    void falhaAoLer();
    void caminhoDaChave_data();
    void caminhoDaChave();
};

// All the keys, written as the program writes them now (in memory, then one save) and as it
// wrote them before (the store, one key at a time): the same file, byte for byte, written once
// instead of once per key, and read back, each key gives its text again.
void TestePreferencias::todasAsChavesVoltamIguais()
{
    const QList<ValorConfiguracao> chaves = TodasAsChaves();
    QTemporaryDir antes;
    QTemporaryDir agora;
    QVERIFY(antes.isValid() && agora.isValid());
    {
        XdgConfigHome xdg(antes.path());
        QVERIFY(QDir().mkpath(antes.filePath(u"QuilApp"_s)));
        VigiaArquivo vigia(antes.filePath(u"QuilApp"_s), u"QuilApp.ini"_s);
        QVERIFY(vigia.Valido());
        ConfiguracaoQt arquivo;
        for (const ValorConfiguracao &valor : chaves)
            arquivo.Gravar(valor.Secao, valor.Chave, valor.Valor);
        QCOMPARE(vigia.Gravacoes(), int(chaves.size()));   // the file written again for every key
    }
    {
        XdgConfigHome xdg(agora.path());
        QVERIFY(QDir().mkpath(agora.filePath(u"QuilApp"_s)));
        VigiaArquivo vigia(agora.filePath(u"QuilApp"_s), u"QuilApp.ini"_s);
        QVERIFY(vigia.Valido());
        ConfiguracaoQt arquivo;
        Preferencias preferencias(arquivo);
        for (const ValorConfiguracao &valor : chaves)
            preferencias.Gravar(valor.Secao, valor.Chave, valor.Valor);
        QCOMPARE(vigia.Gravacoes(), 0);
        QVERIFY(preferencias.Pendente());
        preferencias.Salvar();
        QCOMPARE(vigia.Gravacoes(), 1);
        QVERIFY(!preferencias.Pendente());
    }
    QCOMPARE(LerArquivo(ArquivoIni(agora)), LerArquivo(ArquivoIni(antes)));

    XdgConfigHome xdg(agora.path());
    ConfiguracaoQt arquivo;
    Preferencias relidas(arquivo);
    for (const ValorConfiguracao &valor : chaves) {
        QCOMPARE(relidas.Ler(valor.Secao, valor.Chave, u"<ausente>"_s), valor.Valor);
        QCOMPARE(arquivo.Ler(valor.Secao, valor.Chave, u"<ausente>"_s), valor.Valor);
    }
    // And through the routines that give the keys their meaning.
    EstadoPrograma estado;
    LerOpcoes(relidas, estado);
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, u"/dados/Bíblia Almeida, revista.bbl"_s);
    QCOMPARE(estado.OpcoesPesquisa.Referencia, qint16(6));
    QCOMPARE(estado.OpcoesPesquisa.Catolica, qint16(2));
    QCOMPARE(estado.OpcoesPesquisa.IgnorarAcentos, qint16(0));
    QCOMPARE(estado.LivroPadrao, qint16(43));
    JanelaMemoria janela;
    RestaurarJanela(relidas, janela, VISUALIZATEXTO);
    QCOMPARE(janela.Esquerda(), 3000.5f);
    QCOMPARE(janela.Largura(), 5685.0f);
}

void TestePreferencias::valoresVoltamIguais_data()
{
    QTest::addColumn<QString>("valor");
    QTest::newRow("vazio") << QString();
    QTest::newRow("vírgula") << u"Gn 1:1-5, 7"_s;
    QTest::newRow("aspas") << u"\"Porque\" disse"_s;
    QTest::newRow("brancos nas pontas") << u"  Jo 3:16 "_s;
    QTest::newRow("igual e ponto e vírgula") << u"a=b;c"_s;
    QTest::newRow("cerquilha") << u"#1 Jo"_s;
    QTest::newRow("barras") << u"C:\\Bíblias\\x.bbl /y"_s;
    QTest::newRow("quebra de linha") << u"linha\num\r\ndois"_s;
    QTest::newRow("arroba no começo") << u"@amor"_s;
    QTest::newRow("fora do Latin-1") << u"“amor” ❤ 𝔊 ἀγάπη"_s;
}

// A value of any shape goes into the file and comes back as it was, and the file holds it as
// the key-by-key store wrote it.
void TestePreferencias::valoresVoltamIguais()
{
    QFETCH(QString, valor);
    QTemporaryDir antes;
    QTemporaryDir agora;
    {
        XdgConfigHome xdg(antes.path());
        ConfiguracaoQt arquivo;
        arquivo.Gravar(PESQUISA, u"REFBIB0"_s, valor);
    }
    {
        XdgConfigHome xdg(agora.path());
        ConfiguracaoQt arquivo;
        Preferencias preferencias(arquivo);
        preferencias.Gravar(PESQUISA, u"REFBIB0"_s, valor);
        preferencias.Salvar();
    }
    QCOMPARE(LerArquivo(ArquivoIni(agora)), LerArquivo(ArquivoIni(antes)));
    XdgConfigHome xdg(agora.path());
    ConfiguracaoQt arquivo;
    Preferencias relidas(arquivo);
    QCOMPARE(relidas.Ler(PESQUISA, u"REFBIB0"_s, u"<ausente>"_s), valor);
}

// Without a file: the options' own defaults (the Catholic notation automatic, the order typed,
// accents forgiven, «Referência Geral»), a window keeps its place, a key asked with a default
// gives it; and reading writes nothing.
void TestePreferencias::padroesDeChavesAusentes()
{
    QTemporaryDir pasta;
    XdgConfigHome xdg(pasta.path());
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    EstadoPrograma estado;
    LerOpcoes(preferencias, estado);
    const Opcoes &opcoes = estado.OpcoesPesquisa;
    QCOMPARE(opcoes.Arquivo, QString());
    QCOMPARE(QList<qint16>({opcoes.Minuciosa, opcoes.Multipla, opcoes.Estatisticas, opcoes.Aspas, opcoes.MarcarPalavras,
                            opcoes.QuebraLinha, estado.LivroPadrao}),
             QList<qint16>(7, 0));
    QCOMPARE(opcoes.Referencia, qint16(2));
    QCOMPARE(opcoes.Catolica, qint16(2));
    QCOMPARE(opcoes.OrdemDigitada, qint16(1));
    QCOMPARE(opcoes.IgnorarAcentos, qint16(1));
    JanelaMemoria janela(10, 20, 30, 40);
    RestaurarJanela(preferencias, janela, PESQUISA);
    QCOMPARE(QList<float>({janela.Topo(), janela.Esquerda(), janela.Altura(), janela.Largura()}),
             QList<float>({10, 20, 30, 40}));
    QCOMPARE(preferencias.Ler(PESQUISA, u"VR"_s, u"1"_s), u"1"_s);
    QCOMPARE(preferencias.Ler(PESQUISA, u"REFBIB0"_s), QString());
    preferencias.Salvar();
    QVERIFY(!QFileInfo::exists(ArquivoIni(pasta)));
}

// A file written by hand or by an older version: its keys read as they are, and a save changes
// only the keys that changed; sections and keys the program does not know stay.
void TestePreferencias::arquivoAntigoContinuaValendo()
{
    QTemporaryDir pasta;
    EscreverArquivo(ArquivoIni(pasta), "[General]\nSOLTA=1\n\n[OUTRA]\nX=y\n\n"
                                       "[PESQUISA]\nASPAS=3\nLIVROPADR%C3O=19\nSempreVis%EDvel=1\n"
                                       "ARQUIVO=\"/b/B, c.bbl\"\nREFBIB0=Gn 1:1, 3\nDESCONHECIDA=mantida\n"
                                       "[VISUALIZATEXTO]\nTOPO=\" 1500\"\n");
    XdgConfigHome xdg(pasta.path());
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    EstadoPrograma estado;
    LerOpcoes(preferencias, estado);
    QCOMPARE(estado.OpcoesPesquisa.Aspas, qint16(3));
    QCOMPARE(estado.LivroPadrao, qint16(19));
    QCOMPARE(estado.OpcoesPesquisa.Arquivo, u"/b/B, c.bbl"_s);
    QCOMPARE(preferencias.Ler(PESQUISA, u"SempreVisível"_s), u"1"_s);
    QCOMPARE(preferencias.Ler(PESQUISA, u"REFBIB0"_s), u"Gn 1:1, 3"_s);
    QCOMPARE(preferencias.Ler(VISUALIZATEXTO, u"TOPO"_s), u" 1500"_s);
    QCOMPARE(preferencias.Ler(QString(), u"SOLTA"_s), u"1"_s);

    preferencias.Gravar(PESQUISA, u"ASPAS"_s, u"1"_s);
    preferencias.Salvar();
    const QSettings disco(ArquivoIni(pasta), QSettings::IniFormat);
    QCOMPARE(disco.value(u"PESQUISA/ASPAS"_s).toString(), u"1"_s);
    QCOMPARE(disco.value(u"PESQUISA/DESCONHECIDA"_s).toString(), u"mantida"_s);
    QCOMPARE(disco.value(u"PESQUISA/LIVROPADRÃO"_s).toString(), u"19"_s);
    QCOMPARE(disco.value(u"OUTRA/X"_s).toString(), u"y"_s);
    QCOMPARE(disco.value(u"SOLTA"_s).toString(), u"1"_s);
    QCOMPARE(disco.value(u"VISUALIZATEXTO/TOPO"_s).toString(), u" 1500"_s);
}

// Writing the texts the file already holds changes nothing: a save then leaves the file alone.
void TestePreferencias::semMudancaNaoGrava()
{
    QTemporaryDir pasta;
    {
        XdgConfigHome xdg(pasta.path());
        ConfiguracaoQt arquivo;
        for (const ValorConfiguracao &valor : TodasAsChaves())
            arquivo.Gravar(valor.Secao, valor.Chave, valor.Valor);
    }
    const QByteArray antes = LerArquivo(ArquivoIni(pasta));
    XdgConfigHome xdg(pasta.path());
    VigiaArquivo vigia(pasta.filePath(u"QuilApp"_s), u"QuilApp.ini"_s);
    QVERIFY(vigia.Valido());
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    for (const ValorConfiguracao &valor : TodasAsChaves())
        preferencias.Gravar(valor.Secao, valor.Chave, valor.Valor);
    QVERIFY(!preferencias.Pendente());
    preferencias.Salvar();
    QCOMPARE(vigia.Gravacoes(), 0);
    QCOMPARE(LerArquivo(ArquivoIni(pasta)), antes);
}

// One save is one write of the store: each key changed once, with its last text, in the order
// the keys first changed; a save with nothing new writes nothing.
void TestePreferencias::umaGravacaoNaOrdemDasMudancas()
{
    ConfiguracaoMemoria armazem;
    armazem.Definir(PESQUISA, u"ASPAS"_s, u"0"_s);
    Preferencias preferencias(armazem);
    QCOMPARE(armazem.LeiturasCompletas(), 1);
    QVERIFY(armazem.Acessos().isEmpty());   // no key read one by one
    preferencias.Gravar(PESQUISA, u"VR"_s, u"1"_s);
    preferencias.Gravar(PESQUISA, u"ASPAS"_s, u"0"_s);   // what it already was
    preferencias.Gravar(VISUALIZATEXTO, u"ZOOM"_s, u"2"_s);
    preferencias.Gravar(PESQUISA, u"VR"_s, u"0"_s);
    preferencias.Gravar(PESQUISA, u"ENC0"_s, QString());
    QCOMPARE(preferencias.Ler(PESQUISA, u"VR"_s), u"0"_s);   // the set sees its own changes at once
    QCOMPARE(armazem.Lotes(), 0);
    preferencias.Salvar();
    QCOMPARE(armazem.Lotes(), 1);
    QCOMPARE(armazem.GravacoesAvulsas(), 0);
    QCOMPARE(armazem.Gravacoes(), (QStringList{u"PESQUISA/VR=0"_s, u"VISUALIZATEXTO/ZOOM=2"_s, u"PESQUISA/ENC0="_s}));
    preferencias.Salvar();
    QCOMPARE(armazem.Lotes(), 1);
}

// A store that refuses the write: the error comes out of the save, and the changes wait for the
// next one, which writes them.
void TestePreferencias::falhaAoGravarGuardaAsMudancas()
{
    ConfiguracaoMemoria armazem;
    Preferencias preferencias(armazem);
    preferencias.Gravar(PESQUISA, u"AT"_s, u"1"_s);
    armazem.FalharGravacoes(75);
    QCOMPARE(NumeroDoErro([&] { preferencias.Salvar(); }), 75);
    QVERIFY(preferencias.Pendente());
    QVERIFY(!armazem.Contem(PESQUISA, u"AT"_s));
    armazem.FalharGravacoes(0);
    preferencias.Gravar(PESQUISA, u"VR"_s, u"0"_s);
    preferencias.Salvar();
    QVERIFY(!preferencias.Pendente());
    QCOMPARE(armazem.Valor(PESQUISA, u"AT"_s), u"1"_s);
    QCOMPARE(armazem.Valor(PESQUISA, u"VR"_s), u"0"_s);
    QCOMPARE(armazem.Lotes(), 2);
}

// A store that cannot be read: every read of the set raises the store's error, as reading the
// store itself did; the file in question is a folder here.
void TestePreferencias::falhaAoLer()
{
    ConfiguracaoMemoria armazem;
    armazem.FalharLeituras(75);
    Preferencias preferencias(armazem);
    QCOMPARE(preferencias.ErroLeitura(), 75);
    QCOMPARE(NumeroDoErro([&] { preferencias.Ler(PESQUISA, u"AT"_s, u"0"_s); }), 75);
    EstadoPrograma estado;
    QCOMPARE(NumeroDoErro([&] { LerOpcoes(preferencias, estado); }), 75);

    QTemporaryDir pasta;
    QVERIFY(QDir().mkpath(ArquivoIni(pasta)));
    XdgConfigHome xdg(pasta.path());
    ConfiguracaoQt arquivo;
    QCOMPARE(NumeroDoErro([&] { arquivo.LerTodos(); }), 75);
    Preferencias doDisco(arquivo);
    QCOMPARE(doDisco.ErroLeitura(), 75);
    QCOMPARE(NumeroDoErro([&] { doDisco.Ler(PESQUISA, u"ASPAS"_s); }), 75);
    doDisco.Gravar(PESQUISA, u"ASPAS"_s, u"1"_s);
    QCOMPARE(NumeroDoErro([&] { doDisco.Salvar(); }), 75);
}

void TestePreferencias::caminhoDaChave_data()
{
    QTest::addColumn<QString>("secao");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("caminho");
    QTest::newRow("seção e chave") << PESQUISA << u"ASPAS"_s << u"PESQUISA/ASPAS"_s;
    QTest::newRow("barras nas pontas") << u"PESQUISA/"_s << u"/ASPAS/"_s << u"PESQUISA/ASPAS"_s;
    QTest::newRow("sem seção") << QString() << u"SOLTA"_s << u"SOLTA"_s;
    QTest::newRow("barras seguidas") << u"A//B"_s << u"C"_s << u"A/B/C"_s;
}

// The set finds a key under the same name the settings file does.
void TestePreferencias::caminhoDaChave()
{
    QFETCH(QString, secao);
    QFETCH(QString, chave);
    QFETCH(QString, caminho);
    QCOMPARE(CaminhoDaChave(secao, chave), caminho);
    QTemporaryDir pasta;
    XdgConfigHome xdg(pasta.path());
    ConfiguracaoQt arquivo;
    arquivo.Gravar(secao, chave, u"valor"_s);
    Preferencias preferencias(arquivo);
    QCOMPARE(preferencias.Ler(secao, chave), u"valor"_s);
    const int barra = int(caminho.indexOf(u'/'));
    QCOMPARE(preferencias.Ler(barra < 0 ? QString() : caminho.left(barra), caminho.mid(barra + 1)), u"valor"_s);
}

QTEST_GUILESS_MAIN(TestePreferencias)
#include "tst_preferencias.moc"
