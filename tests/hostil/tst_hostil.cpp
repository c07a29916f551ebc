// Hostile input from every way in: references and words with SQL in them, bracket and quote
// storms, 100,000-character texts, NUL and control characters, lone surrogates, invalid UTF-8 on
// the command line, patterns built to make a matcher backtrack, settings that are no numbers. The
// entries live in entradas/*.txt; each must end in a clear message or the outcome its line names,
// never a crash or a hang, and leave every Bible file byte for byte as it was, with nothing new
// beside it or in the working folder.
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "apoio/configuracao_memoria.h"
#include "apoio/duplos.h"
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/pedido_clipboard.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/contexto.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line of an entries file, decoded.
struct Entrada {
    QString nome;       // line number and the line as written, for the row name
    QString texto;      // decoded; \x80-\xFF as the lone surrogates U+DC80-U+DCFF
    QString esperado;   // after " ⇒ ", or ""
};

// \\ \n \r \t \0 \xHH \uHHHH, and \R<n>: repeating the rest of the line.
QString Decodificar(QStringView linha)
{
    QString texto;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (c != u'\\' || i + 1 == linha.size()) {
            texto += c;
            continue;
        }
        const QChar tipo = linha[++i];
        if (tipo == u'n') {
            texto += u'\n';
        } else if (tipo == u'r') {
            texto += u'\r';
        } else if (tipo == u't') {
            texto += u'\t';
        } else if (tipo == u'0') {
            texto += QChar(0);
        } else if (tipo == u'x' || tipo == u'u') {
            const qsizetype digitos = tipo == u'x' ? 2 : 4;
            const uint valor = linha.mid(i + 1, digitos).toUInt(nullptr, 16);
            texto += QChar(char16_t(tipo == u'x' && valor >= 0x80 ? 0xDC00 + valor : valor));
            i += digitos;
        } else if (tipo == u'R') {
            const qsizetype doisPontos = linha.indexOf(u':', i);
            const int vezes = linha.mid(i + 1, doisPontos - i - 1).toInt();
            return texto + Decodificar(linha.sliced(doisPontos + 1)).repeated(vezes);
        } else {
            texto += tipo;
        }
    }
    return texto;
}

// The bytes of a decoded entry: UTF-8, except that U+DC80-U+DCFF stand for single raw bytes.
QByteArray Bytes(const QString &texto)
{
    QByteArray bytes;
    QString trecho;
    for (const QChar c : texto) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += trecho.toUtf8();
            trecho.clear();
            bytes += char(c.unicode() - 0xDC00);
        } else {
            trecho += c;
        }
    }
    return bytes + trecho.toUtf8();
}

QList<Entrada> LerEntradas(const QString &arquivo)
{
    QList<Entrada> entradas;
    QFile origem(QStringLiteral(QUILTORA_FONTES_TESTES "/entradas/") + arquivo);
    if (!origem.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("sem o arquivo de entradas %s", qPrintable(arquivo));
    int numero = 0;
    while (!origem.atEnd()) {
        ++numero;
        QString linha = QString::fromUtf8(origem.readLine());
        linha.chop(linha.endsWith(u'\n') ? 1 : 0);
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        Entrada entrada;
        entrada.nome = u"%1: %2"_s.arg(numero).arg(linha.left(60));
        const qsizetype seta = linha.lastIndexOf(u" ⇒ "_s);
        if (seta >= 0) {
            entrada.esperado = linha.sliced(seta + 3).trimmed();
            linha.truncate(seta);
        }
        entrada.texto = Decodificar(linha);
        entradas.append(entrada);
    }
    return entradas;
}

// How a search ended: "versiculos", "3021", "3075", or what else was said.
QString Desfecho(const AmbientePesquisa &ambiente)
{
    const QList<MensagensMemoria::Mensagem> &lista = ambiente.mensagens.Lista;
    if (lista.isEmpty())
        return ambiente.controle.Texto().isEmpty() ? u"texto vazio sem mensagem"_s : u"versiculos"_s;
    if (lista.size() == 1 && lista[0].Tipo == u"aviso"_s && lista[0].Texto.startsWith(u"Nenhum versículo foi encontrado em «"_s))
        return u"3021"_s;
    // 3075 with the standard description, or with what the reader of references did not understand.
    const QString cabecalho3075 = MensagemErroGeral(3075).chopped(DescricaoErro(3075).size());
    if (lista.size() == 1 && lista[0].Tipo == u"erro"_s && lista[0].Texto.startsWith(cabecalho3075)
        && lista[0].Texto.size() > cabecalho3075.size())
        return u"3075"_s;
    QStringList ditos;
    for (const MensagensMemoria::Mensagem &mensagem : lista)
        ditos << mensagem.Tipo + u": "_s + mensagem.Texto;
    return ditos.join(u" | "_s);
}

QStringList Conteudo(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct Execucao {
    int status = -1;   // -1 when the program did not end normally
    QByteArray saida;
    QByteArray erros;
};

} // namespace

class TesteHostil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void referencias_data();
    void referencias();
    void palavras_data();
    void palavras();
    void padroesNaBibliaInteira_data();
    void padroesNaBibliaInteira();
    void clipboard_data();
    void clipboard();
    void linhaComando_data();
    void linhaComando();
    void configuracao_data();
    void configuracao();
    void arquivoDeConfiguracaoDanificado_data();
    void arquivoDeConfiguracaoDanificado();
    void arquivoGravado_data();
    void arquivoGravado();

private:
    static void Linhas(const QString &arquivo);
    void Pesquisar(const QString &biblia, Opcoes opcoes, const QString &referencia, const QString &palavras,
                   const QString &esperado);
    Execucao Rodar(const QList<QByteArray> &argumentos);

    QTemporaryDir m_pasta;   // the Bibles, nothing else
    QTemporaryDir m_outra;   // settings, the working folder, argument lists
    QString m_biblia;
    QString m_livre;
    QString m_configuracao;
    QHash<QString, QByteArray> m_hashes;
    QStringList m_conteudoBiblias;
    QStringList m_conteudoTrabalho;
    QString m_trabalhoAnterior;
};

void TesteHostil::initTestCase()
{
    QVERIFY(m_pasta.isValid() && m_outra.isValid());
    QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
    versiculos.append({19, 23, 1, u"O SENHOR é o meu pastor; nada me faltará. 'Selá'"_s, false});
    versiculos.append({65, 1, 3, u"Amados, procurando eu escrever-vos com toda a diligência"_s, false});
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"hostil.BBL"_s), versiculos);
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    for (const QString &caminho : {m_biblia, m_livre})
        m_hashes[caminho] = biblia_teste::Hash(caminho);
    m_conteudoBiblias = Conteudo(m_pasta.path());
    m_configuracao = m_outra.filePath(u"config"_s);
    // A relative ATTACH would create its file in the working folder: work in an empty one.
    QVERIFY(QDir().mkpath(m_outra.filePath(u"trabalho"_s)));
    m_trabalhoAnterior = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_outra.filePath(u"trabalho"_s)));
}

void TesteHostil::cleanupTestCase()
{
    QDir::setCurrent(m_trabalhoAnterior);
}

void TesteHostil::init()
{
    QDir(m_configuracao).removeRecursively();
    QVERIFY(QDir().mkpath(m_configuracao));
}

// After every row: the Bibles as they were, nothing new beside them or in the working folder.
void TesteHostil::cleanup()
{
    for (auto it = m_hashes.cbegin(); it != m_hashes.cend(); ++it)
        QCOMPARE(biblia_teste::Hash(it.key()), it.value());
    QCOMPARE(Conteudo(m_pasta.path()), m_conteudoBiblias);
    QCOMPARE(Conteudo(QDir::currentPath()), QStringList());
}

void TesteHostil::Linhas(const QString &arquivo)
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    for (const Entrada &entrada : LerEntradas(arquivo))
        QTest::newRow(qPrintable(entrada.nome)) << entrada.texto << entrada.esperado;
}

// The full search (as the search button runs it) and the quick search (as the command line and
// the clipboard monitor run it) must end the same way.
void TesteHostil::Pesquisar(const QString &biblia, Opcoes opcoes, const QString &referencia,
                            const QString &palavras, const QString &esperado)
{
    AmbientePesquisa completa;
    completa.banco.Abrir(biblia);
    opcoes.Arquivo = biblia;
    opcoes.RefazerConsulta = -1;
    ExecutarPesquisa(completa.contexto, completa.controle, opcoes, Aparar(referencia), Aparar(palavras), 1);
    const QString desfecho = Desfecho(completa);

    AmbientePesquisa rapida;
    rapida.banco.Abrir(biblia);
    PesquisaRapida(rapida.contexto, rapida.controle, opcoes, referencia, palavras, 1);
    const QString desfechoRapida = Desfecho(rapida);

    QVERIFY2(desfecho == u"versiculos"_s || desfecho == u"3021"_s || desfecho == u"3075"_s, qPrintable(desfecho));
    QCOMPARE(desfechoRapida, desfecho);
    if (!esperado.isEmpty())
        QCOMPARE(desfecho, esperado);
}

void TesteHostil::referencias_data()
{
    Linhas(u"referencias.txt"_s);
}

void TesteHostil::referencias()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    Opcoes opcoes;
    opcoes.Referencia = 5;
    opcoes.Aspas = 2;
    opcoes.Estatisticas = 1;
    Pesquisar(m_biblia, opcoes, texto, QString(), esperado);
}

void TesteHostil::palavras_data()
{
    Linhas(u"palavras.txt"_s);
}

void TesteHostil::palavras()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    for (const qint16 minuciosa : {0, 1}) {
        Opcoes opcoes;
        opcoes.Referencia = 6;
        opcoes.Minuciosa = minuciosa;
        opcoes.Multipla = 1;
        opcoes.MarcarPalavras = 1;
        opcoes.Estatisticas = 1;
        Pesquisar(m_biblia, opcoes, QString(), texto, minuciosa != 0 ? esperado : QString());
        if (QTest::currentTestFailed())
            return;
    }
}

void TesteHostil::padroesNaBibliaInteira_data()
{
    Linhas(u"padroes.txt"_s);
}

void TesteHostil::padroesNaBibliaInteira()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    Opcoes opcoes;
    opcoes.Referencia = 5;
    opcoes.Minuciosa = 1;
    Pesquisar(m_livre, opcoes, QString(), texto, esperado);
}

void TesteHostil::clipboard_data()
{
    Linhas(u"clipboard.txt"_s);
}

// The monitor's tick: the decision, then the quick search of the whole text when it is a request.
void TesteHostil::clipboard()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_biblia);
    ambiente.estado.LivroPadrao = 19;
    const PedidoClipboard pedido = AvaliarTextoClipboard(texto, ambiente.estado);
    QCOMPARE(ambiente.estado.LivroPadrao, qint16(19));
    const QString nomes[] = {u"sem_novidade"_s, u"nao_e_referencia"_s, u"pesquisar"_s};
    QCOMPARE(nomes[int(pedido)], esperado);
    if (pedido != PedidoClipboard::Pesquisar)
        return;
    PesquisaRapida(ambiente.contexto, ambiente.controle, ambiente.estado.OpcoesPesquisa,
                   ambiente.estado.UltimoTextoClipboard, QString(), -1);
    const QString desfecho = Desfecho(ambiente);
    QVERIFY2(desfecho == u"versiculos"_s || desfecho == u"3021"_s, qPrintable(desfecho));
    QCOMPARE(ambiente.clipboard.Texto(), ambiente.controle.Texto());
}

// The real program, its arguments handed over byte for byte: bash reads them NUL-separated from a
// file, so invalid UTF-8 reaches argv untouched. Settings go to the test's own folder.
Execucao TesteHostil::Rodar(const QList<QByteArray> &argumentos)
{
    const QString lista = m_outra.filePath(u"argumentos"_s);
    QFile arquivo(lista);
    if (!arquivo.open(QIODevice::WriteOnly))
        return {};
    for (const QByteArray &argumento : argumentos)
        arquivo.write(argumento + '\0');
    arquivo.close();
    const auto apagar = qScopeGuard([&lista] { QFile::remove(lista); });

    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, m_configuracao);
    ambiente.remove(u"DISPLAY"_s);
    ambiente.remove(u"WAYLAND_DISPLAY"_s);
    ambiente.remove(u"QT_QPA_PLATFORM"_s);
    processo.setProcessEnvironment(ambiente);
    // bash reads bytes, not characters, only in the C locale: in UTF-8 an incomplete sequence
    // would swallow the NUL after it.
    const QString leitura = u"a=(); local=${LC_ALL-}; LC_ALL=C; "
                            u"while IFS= read -r -d '' x; do a+=(\"$x\"); done < \"$1\"; "
                            u"if [ -n \"$local\" ]; then LC_ALL=$local; else unset LC_ALL; fi; "
                            u"exec \"$0\" \"${a[@]}\""_s;
    processo.start(u"/bin/bash"_s, {u"-c"_s, leitura, QStringLiteral(QUILTORA_PROGRAMA), lista});
    if (!processo.waitForFinished(300000)) {
        processo.kill();
        processo.waitForFinished();
        return {};
    }
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput(), processo.readAllStandardError()};
}

void TesteHostil::linhaComando_data()
{
    Linhas(u"linha_comando.txt"_s);
}

void TesteHostil::linhaComando()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QList<QByteArray> argumentos{"--imprimir", "--biblia", QFile::encodeName(m_biblia)};
    for (const QString &argumento : texto.split(u'\t'))
        argumentos << Bytes(argumento);
    const Execucao execucao = Rodar(argumentos);

    QVERIFY2(esperado.split(u'|').contains(QString::number(execucao.status)),
             qPrintable(u"status %1, erros: %2"_s.arg(execucao.status).arg(QString::fromUtf8(execucao.erros.left(500)))));
    if (execucao.status == 2 || execucao.status == 64)
        QVERIFY(execucao.erros.startsWith("quiltora: ") || execucao.erros.startsWith("Erro Durante a Pesquisa: "));
    if (execucao.status == 0)
        QVERIFY(!execucao.saida.isEmpty());
    QCOMPARE(Conteudo(m_configuracao), QStringList());   // printing writes no setting
}

void TesteHostil::configuracao_data()
{
    Linhas(u"configuracao.txt"_s);
}

// The value under each numeric key through LerOpcoes, then every key of a real settings file set to
// it, written as is: the program must print the verse all the same, and leave the file alone.
void TesteHostil::configuracao()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    const QString pesquisa = QString::fromUtf16(SECAO_PESQUISA);
    const QStringList chaves = {u"MINUCIOSA"_s, u"MULTIPLA"_s, u"ESTATISTICAS"_s, u"ASPAS"_s,
                                u"REFERENCIA"_s, u"MARCARPALAVRAS"_s, u"QUEBRALINHA"_s, u"LIVROPADRÃO"_s,
                                u"CATOLICA"_s};
    for (const QString &chave : chaves) {
        ConfiguracaoMemoria configuracao;
        configuracao.Definir(pesquisa, chave, texto);
        EstadoPrograma estado;
        QString desfecho = u"ok"_s;
        try {
            LerOpcoes(configuracao, estado);
        } catch (const ErroNumerado &erro) {
            desfecho = QString::number(erro.Numero);
        }
        QCOMPARE(desfecho, esperado);
    }

    QByteArray ini = "[PESQUISA]\n";
    // Qt writes the one accented key escaped, and reads it back only so.
    for (const QString &chave : chaves + QStringList{u"ARQUIVO"_s})
        ini += QString(chave).replace(u"Ã"_s, u"%C3"_s).toLatin1() + '=' + Bytes(texto) + '\n';
    ini += "[VISUALIZATEXTO]\nTOPO=" + Bytes(texto) + "\nALTURA=" + Bytes(texto) + '\n';
    const QString caminho = m_configuracao + u"/QuilApp/QuilApp.ini"_s;
    QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(ini);
    arquivo.close();
    const QByteArray antes = biblia_teste::Hash(caminho);

    const Execucao execucao = Rodar({"--imprimir", "--biblia", QFile::encodeName(m_biblia), "--referencia", "5", "Jo 3:16"});
    QCOMPARE(execucao.status, 0);
    QVERIFY(execucao.saida.contains("Porque Deus amou o mundo"));
    QCOMPARE(biblia_teste::Hash(caminho), antes);
    QCOMPARE(Conteudo(QFileInfo(caminho).path()), QStringList{u"QuilApp.ini"_s});
}

void TesteHostil::arquivoDeConfiguracaoDanificado_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QByteArray aleatorio;
    quint32 semente = 12345;
    for (int i = 0; i < 100000; ++i) {
        semente = semente * 1103515245u + 12345u;
        aleatorio += char(semente >> 24);
    }
    QTest::newRow("bytes quaisquer") << aleatorio;
    QTest::newRow("só NUL") << QByteArray(4096, '\0');
    QTest::newRow("seção sem fim") << QByteArray("[PESQUISA") + QByteArray(100000, 'x');
    QTest::newRow("seções e colchetes") << QByteArray("[[[[]]]]\n").repeated(10000);
    QTest::newRow("linha de 1 MB") << "[PESQUISA]\nASPAS=" + QByteArray(1 << 20, '9') + '\n';
    QTest::newRow("chave repetida") << "[PESQUISA]\n" + QByteArray("ASPAS=1\n").repeated(50000);
    QTest::newRow("aspas sem fim") << QByteArray("[PESQUISA]\nASPAS=\"1\nREFERENCIA=\"\n");
    QTest::newRow("continuação de linha") << QByteArray("[PESQUISA]\nASPAS=1\\\n\\\n\\\n");
    QTest::newRow("variante com lista") << QByteArray("[PESQUISA]\nASPAS=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x31)\n");
    QTest::newRow("variante truncada") << QByteArray("[PESQUISA]\nASPAS=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\nREFERENCIA=@Variant(\n");
    QTest::newRow("bytes com arroba") << QByteArray("[PESQUISA]\nARQUIVO=@ByteArray(\\xff\\xfe)\nASPAS=@ByteArray(2)\n");
    QTest::newRow("escapes inválidos") << QByteArray("[PESQUISA]\nASPAS=\\x\\u\\U\\xffffffffff\\777\n");
}

void TesteHostil::arquivoDeConfiguracaoDanificado()
{
    QFETCH(QByteArray, conteudo);
    const QString caminho = m_configuracao + u"/QuilApp/QuilApp.ini"_s;
    QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
    arquivo.close();
    const Execucao execucao = Rodar({"--imprimir", "--biblia", QFile::encodeName(m_biblia), "--referencia", "5", "Jo 3:16"});
    QCOMPARE(execucao.status, 0);
    QVERIFY(execucao.saida.contains("Porque Deus amou o mundo"));
    QFile relido(caminho);
    QVERIFY(relido.open(QIODevice::ReadOnly));
    QCOMPARE(relido.readAll(), conteudo);
}

void TesteHostil::arquivoGravado_data()
{
    QTest::addColumn<QByteArray>("valor");
    QTest::addColumn<int>("status");
    QTest::newRow("a Bíblia de teste") << QFile::encodeName(m_biblia) << 0;
    QTest::newRow("SQL") << QByteArray("x';ATTACH DATABASE 'y' AS z;--") << 2;
    QTest::newRow("URI que criaria o arquivo") << QByteArray("file:y.BBL?mode=rwc") << 2;
    QTest::newRow("banco em memória") << QByteArray(":memory:") << 2;
    QTest::newRow("caminho de 100.000 caracteres") << QByteArray("/x").repeated(50000) << 2;
    QTest::newRow("bytes inválidos") << QByteArray("\xff\xfe.BBL") << 2;
    QTest::newRow("controle") << QByteArray("\x01\x1b[2J") << 2;
    QTest::newRow("uma pasta") << QFile::encodeName(m_pasta.path()) << 2;
    QTest::newRow("dispositivo") << QByteArray("/dev/zero") << 2;
    QTest::newRow("a Bíblia com um branco no fim") << QFile::encodeName(m_biblia) + ' ' << 2;
}

// The Bible file remembered in the settings, with no --biblia: anything there ends in a message.
void TesteHostil::arquivoGravado()
{
    QFETCH(QByteArray, valor);
    QFETCH(int, status);
    const QString caminho = m_configuracao + u"/QuilApp/QuilApp.ini"_s;
    QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[PESQUISA]\nARQUIVO=\"" + valor + "\"\n");
    arquivo.close();
    const Execucao execucao = Rodar({"--imprimir", "Jo 3:16"});
    QCOMPARE(execucao.status, status);
    if (status != 0)
        QVERIFY2(execucao.erros.startsWith("quiltora: "), execucao.erros.left(300).constData());
    QCOMPARE(Conteudo(QFileInfo(caminho).path()), QStringList{u"QuilApp.ini"_s});
}

QTEST_GUILESS_MAIN(TesteHostil)
#include "tst_hostil.moc"
