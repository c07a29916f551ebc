// The built-in help document: Qt's rich text reads it, its table of contents leads to every
// chapter, it loads nothing from outside, and every example it marks still does what the text says
// when run through the program's own parser and search on the whole Bíblia Livre.
//
// What the help marks, and what is checked:
//   <code class="exemplo">REF</code>             finds verses; data-resultado = the "Só Referência" text
//   <code class="exemplo-nada">REF</code>        runs, and finds nothing
//   <code class="exemplo-erro">REF</code>        the query is refused (3075)
//   <tr class="exemplo[-nada] [minuciosa] [multipla] [com-acentos]"> a search with words: code.ref,
//                                               code.palavras, and td.resultado for the "Só Referência"
//                                               text; accents ignored, as a new user has it, unless
//                                               the row says com-acentos
//   <code class="livro" data-livro="N">ABREV</code>  «ABREV 1:1» is verse 1:1 of book N
//   <pre|td|code class="saida" data-ref=... [data-palavras=...] data-referencia=... data-aspas=...
//        data-quebra=...>                       the exact result text in that style
//   <code class="pedido">, <code class="nao-pedido">  the clipboard monitor looks it up, or not
// data-livro-padrao gives the default book an example starts with (for «Caps»).
// data-catolica="1" runs an example with the Catholic notation of references switched on.
#include "apoio/biblia_teste.h"
#include "apoio/duplos.h"
#include "referencia/nomes_usuais.h"
#include "pesquisa/pedido_clipboard.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"
#include "pesquisa/formatador.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// "Só Referência": the list of verses found, which the tables of the help show.
Opcoes SoReferencia()
{
    Opcoes opcoes;
    opcoes.Referencia = 0;
    return opcoes;
}

// One element of the help with its attributes and its inner HTML.
struct Elemento {
    QHash<QString, QString> Atributos;
    QStringList Classes;
    QString Interior;
};

QString DecodificarHtml(QString texto)
{
    static const QRegularExpression marcacao(u"<[^>]*>"_s);
    texto.remove(marcacao);
    static const QRegularExpression numerica(u"&#(x?)([0-9A-Fa-f]+);"_s);
    QRegularExpressionMatch achado;
    while ((achado = numerica.match(texto)).hasMatch()) {
        const char32_t codigo = achado.captured(2).toUInt(nullptr, achado.captured(1).isEmpty() ? 10 : 16);
        texto.replace(achado.capturedStart(), achado.capturedLength(), QString::fromUcs4(&codigo, 1));
    }
    return texto.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s)
        .replace(u"&nbsp;"_s, u" "_s).replace(u"&amp;"_s, u"&"_s);
}

// Every <tag ...>...</tag> of the document (tags of one name do not nest in the help).
QList<Elemento> Elementos(const QString &html, const QString &tag)
{
    const QRegularExpression padrao(u"<%1\\b([^>]*)>(.*?)</%1>"_s.arg(tag),
                                    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression atributo(u"([A-Za-z][\\w-]*)\\s*=\\s*\"([^\"]*)\""_s);
    QList<Elemento> elementos;
    for (const QRegularExpressionMatch &achado : padrao.globalMatch(html)) {
        Elemento elemento;
        for (const QRegularExpressionMatch &par : atributo.globalMatch(achado.captured(1)))
            elemento.Atributos.insert(par.captured(1).toLower(), DecodificarHtml(par.captured(2)));
        elemento.Classes = elemento.Atributos.value(u"class"_s).split(u' ', Qt::SkipEmptyParts);
        elemento.Interior = achado.captured(2);
        elementos.append(elemento);
    }
    return elementos;
}

// The text of the first element inside `html` with the given tag and class.
QString TextoDaClasse(const QString &html, const QString &tag, const QString &classe)
{
    for (const Elemento &elemento : Elementos(html, tag))
        if (elemento.Classes.contains(classe))
            return DecodificarHtml(elemento.Interior);
    return QString();
}

// Line ends as on a terminal, no blanks at the ends of lines, no empty lines at the end: the
// help shows the text, not its invisible trailing blanks.
QString SemBrancosNoFim(QString texto)
{
    texto.replace(u"\r\n"_s, u"\n"_s);
    QStringList linhas = texto.split(u'\n');
    for (QString &linha : linhas)
        while (linha.endsWith(u' '))
            linha.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas.join(u'\n');
}

struct Pesquisa {
    QString Texto;
    QList<MensagensMemoria::Mensagem> Mensagens;
};

enum class Esperado { Encontra, Nada, Erro };

} // namespace

Q_DECLARE_METATYPE(Esperado)

class TesteDocumentacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void documentoLegivel();
    void indiceLevaATodosOsCapitulos();
    void nadaDeFora();
    void exemplos_data();
    void exemplos();
    void livrosDaTabela_data();
    void livrosDaTabela();
    void nomesCompletos_data();
    void nomesCompletos();
    void amostrasDeSaida_data();
    void amostrasDeSaida();
    void pedidosDoMonitor_data();
    void pedidosDoMonitor();

private:
    Pesquisa Pesquisar(const QString &referencia, const QString &palavras, const Opcoes &opcoesDadas, qint16 livroPadrao);

    QString m_html;
    QTemporaryDir m_pasta;
    QString m_livre;
    QByteArray m_hashLivre;
    BancoBiblia m_banco;
};

void TesteDocumentacao::initTestCase()
{
    QFile arquivo(QStringLiteral(QUILTORA_AJUDA));
    QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(arquivo.fileName()));
    m_html = QString::fromUtf8(arquivo.readAll());
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hashLivre = biblia_teste::Hash(m_livre);
    m_banco.Abrir(m_livre);
}

void TesteDocumentacao::cleanupTestCase()
{
    m_banco.Fechar();
    QCOMPARE(biblia_teste::Hash(m_livre), m_hashLivre);
}

Pesquisa TesteDocumentacao::Pesquisar(const QString &referencia, const QString &palavras, const Opcoes &opcoesDadas,
                                      qint16 livroPadrao)
{
    EstadoPrograma estado;
    estado.LivroPadrao = livroPadrao;
    MensagensMemoria mensagens;
    AndamentoMemoria andamento{estado};
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, m_banco, mensagens, andamento, clipboard, relogio};
    ControleResultadoMemoria controle;
    Opcoes opcoes = opcoesDadas;
    opcoes.Arquivo = m_livre;
    opcoes.RefazerConsulta = -1;
    ExecutarPesquisa(contexto, controle, opcoes, referencia.trimmed(), palavras.trimmed(), 0);
    // The help's samples show the verses; the closing line naming the Bible is not part of them.
    QString texto = controle.Texto();
    const DescricaoBiblia biblia = DescreverBanco(m_banco);
    for (const bool depoisDeQuebra : {false, true})
        if (!texto.isEmpty() && texto.endsWith(FechoDoResultado(biblia, depoisDeQuebra))) {
            texto.chop(FechoDoResultado(biblia, depoisDeQuebra).size());
            break;
        }
    return {texto, mensagens.Lista};
}

void TesteDocumentacao::documentoLegivel()
{
    QTextDocument documento;
    documento.setHtml(m_html);
    QVERIFY(documento.toPlainText().trimmed().size() > 1000);
    QVERIFY(!documento.metaInformation(QTextDocument::DocumentTitle).isEmpty());
}

void TesteDocumentacao::indiceLevaATodosOsCapitulos()
{
    QTextDocument documento;
    documento.setHtml(m_html);
    QSet<QString> ancoras;
    QSet<QString> ancorasDeCapitulo;
    QStringList destinos;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat formato = it.fragment().charFormat();
            for (const QString &nome : formato.anchorNames()) {
                ancoras.insert(nome);
                if (bloco.blockFormat().headingLevel() == 2)
                    ancorasDeCapitulo.insert(nome);
            }
            if (!formato.anchorHref().isEmpty())
                destinos.append(formato.anchorHref());
        }
    }
    QVERIFY(destinos.size() > 20);
    QVERIFY(ancorasDeCapitulo.size() > 10);
    QSet<QString> alvos;
    for (const QString &destino : std::as_const(destinos)) {
        QVERIFY2(destino.startsWith(u'#'), qPrintable(u"link para fora do documento: "_s + destino));
        QVERIFY2(ancoras.contains(destino.mid(1)), qPrintable(u"âncora inexistente: "_s + destino));
        alvos.insert(destino.mid(1));
    }
    for (const QString &capitulo : std::as_const(ancorasDeCapitulo))
        QVERIFY2(alvos.contains(capitulo), qPrintable(u"capítulo fora do índice: "_s + capitulo));
}

void TesteDocumentacao::nadaDeFora()
{
    // The help window shows the document alone: no scripts, pictures, style sheets or fonts to fetch.
    for (const QString &proibido : {u"<script"_s, u"<img"_s, u"<link"_s, u"<iframe"_s, u"<object"_s, u"src="_s,
                                    u"url("_s, u"@import"_s, u"javascript:"_s})
        QVERIFY2(!m_html.contains(proibido, Qt::CaseInsensitive), qPrintable(proibido));
}

void TesteDocumentacao::exemplos_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<Esperado>("esperado");
    QTest::addColumn<int>("minuciosa");
    QTest::addColumn<int>("multipla");
    QTest::addColumn<int>("livroPadrao");
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<int>("ignorarAcentos");
    QTest::addColumn<int>("catolica");

    const auto acrescentar = [](const Elemento &elemento, const QString &referencia, const QString &palavras,
                                const QString &resultado) {
        const QStringList &classes = elemento.Classes;
        const Esperado esperado = classes.contains(u"exemplo-erro"_s)   ? Esperado::Erro
                                  : classes.contains(u"exemplo-nada"_s) ? Esperado::Nada
                                                                        : Esperado::Encontra;
        const QString nome = palavras.isEmpty() ? referencia : referencia + u'@' + palavras;
        QTest::addRow("%s [%s]", qPrintable(nome), qPrintable(classes.join(u' ')))
            << referencia << palavras << esperado << int(classes.contains(u"minuciosa"_s))
            << int(classes.contains(u"multipla"_s)) << elemento.Atributos.value(u"data-livro-padrao"_s).toInt()
            << resultado << int(!classes.contains(u"com-acentos"_s))   // the option as a new user has it
            << elemento.Atributos.value(u"data-catolica"_s).toInt();
    };
    const QStringList tipos = {u"exemplo"_s, u"exemplo-nada"_s, u"exemplo-erro"_s};
    int quantos = 0;
    for (const Elemento &codigo : Elementos(m_html, u"code"_s)) {
        if (codigo.Classes.isEmpty() || !tipos.contains(codigo.Classes.first()))
            continue;
        acrescentar(codigo, DecodificarHtml(codigo.Interior), QString(), codigo.Atributos.value(u"data-resultado"_s));
        ++quantos;
    }
    int linhas = 0;
    for (const Elemento &linha : Elementos(m_html, u"tr"_s)) {
        if (linha.Classes.isEmpty() || !tipos.contains(linha.Classes.first()))
            continue;
        const QString palavras = TextoDaClasse(linha.Interior, u"code"_s, u"palavras"_s);
        QVERIFY2(!palavras.isEmpty(), qPrintable(linha.Interior));
        acrescentar(linha, TextoDaClasse(linha.Interior, u"code"_s, u"ref"_s), palavras,
                    TextoDaClasse(linha.Interior, u"td"_s, u"resultado"_s));
        ++linhas;
    }
    QVERIFY(quantos > 50);
    QVERIFY(linhas > 10);
}

void TesteDocumentacao::exemplos()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(Esperado, esperado);
    QFETCH(int, minuciosa);
    QFETCH(int, multipla);
    QFETCH(int, livroPadrao);
    QFETCH(QString, resultado);
    QFETCH(int, ignorarAcentos);
    QFETCH(int, catolica);
    Opcoes opcoes;
    opcoes.Catolica = qint16(catolica);
    opcoes.Minuciosa = qint16(minuciosa);
    opcoes.Multipla = qint16(multipla);
    opcoes.IgnorarAcentos = qint16(ignorarAcentos);
    opcoes.Referencia = 0;   // "Só Referência": the list of verses found
    const Pesquisa pesquisa = Pesquisar(referencia, palavras, opcoes, qint16(livroPadrao));

    switch (esperado) {
    case Esperado::Encontra:
        QVERIFY2(pesquisa.Mensagens.isEmpty(), qPrintable(pesquisa.Mensagens.value(0).Texto));
        QVERIFY(!pesquisa.Texto.isEmpty());
        if (!resultado.isEmpty())
            QCOMPARE(pesquisa.Texto, resultado);
        break;
    case Esperado::Nada:
        QCOMPARE(pesquisa.Mensagens.size(), 1);
        QCOMPARE(pesquisa.Mensagens.first().Tipo, u"aviso"_s);
        // The help quotes the message without the Bible's name, which it adds at the end.
        QVERIFY2(pesquisa.Mensagens.first().Texto.startsWith(u"Nenhum versículo foi encontrado"_s),
                 qPrintable(pesquisa.Mensagens.first().Texto));
        break;
    case Esperado::Erro:
        QCOMPARE(pesquisa.Mensagens.size(), 1);
        QCOMPARE(pesquisa.Mensagens.first().Tipo, u"erro"_s);
        QVERIFY2(pesquisa.Mensagens.first().Texto.startsWith(u"Erro Durante a Pesquisa: 3075.\r\n"_s),
                 qPrintable(pesquisa.Mensagens.first().Texto));
        break;
    }
}

void TesteDocumentacao::livrosDaTabela_data()
{
    QTest::addColumn<QString>("abreviacao");
    QTest::addColumn<int>("livro");
    QSet<int> livros;
    for (const Elemento &codigo : Elementos(m_html, u"code"_s)) {
        if (!codigo.Classes.contains(u"livro"_s))
            continue;
        const int livro = codigo.Atributos.value(u"data-livro"_s).toInt();
        const QString abreviacao = DecodificarHtml(codigo.Interior);
        QTest::addRow("%s", qPrintable(abreviacao)) << abreviacao << livro;
        livros.insert(livro);
    }
    // The table names every book of the Bible.
    QCOMPARE(livros.size(), 66);
}

void TesteDocumentacao::livrosDaTabela()
{
    QFETCH(QString, abreviacao);
    QFETCH(int, livro);
    const Pesquisa pesquisa = Pesquisar(abreviacao + u" 1:1"_s, QString(), SoReferencia(), 0);
    QVERIFY2(pesquisa.Mensagens.isEmpty(), qPrintable(pesquisa.Mensagens.value(0).Texto));
    QCOMPARE(pesquisa.Texto, NomeDoLivro(livro) + u" 1: 1"_s);
}

// The help promises that a book's full name works with or without accents, except Jó without
// its accent (which is João).
void TesteDocumentacao::nomesCompletos_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("livro");
    for (int livro = 1; livro <= 66; ++livro) {
        const QString nome = NomeDoLivro(livro);
        QTest::addRow("%s", qPrintable(nome)) << nome << livro;
        QString semAcentos = nome.normalized(QString::NormalizationForm_D);
        semAcentos.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        if (semAcentos != nome && livro != 18)
            QTest::addRow("%s", qPrintable(semAcentos)) << semAcentos << livro;
    }
    QTest::newRow("Filemon") << u"Filemon"_s << 57;
}

void TesteDocumentacao::nomesCompletos()
{
    QFETCH(QString, nome);
    QFETCH(int, livro);
    const Pesquisa pesquisa = Pesquisar(nome + u" 1:1"_s, QString(), SoReferencia(), 0);
    QVERIFY2(pesquisa.Mensagens.isEmpty(), qPrintable(pesquisa.Mensagens.value(0).Texto));
    QCOMPARE(pesquisa.Texto, NomeDoLivro(livro) + u" 1: 1"_s);
}

void TesteDocumentacao::amostrasDeSaida_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("aspas");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<QString>("mostrado");
    int quantas = 0;
    QList<Elemento> blocos;
    for (const QString &tag : {u"pre"_s, u"td"_s, u"code"_s})
        blocos += Elementos(m_html, tag);
    for (const Elemento &bloco : std::as_const(blocos)) {
        if (!bloco.Classes.contains(u"saida"_s))
            continue;
        const auto &a = bloco.Atributos;
        QTest::addRow("%s estilo %s aspas %s quebra %s", qPrintable(a.value(u"data-ref"_s)),
                      qPrintable(a.value(u"data-referencia"_s)), qPrintable(a.value(u"data-aspas"_s, u"0"_s)),
                      qPrintable(a.value(u"data-quebra"_s, u"0"_s)))
            << a.value(u"data-ref"_s) << a.value(u"data-palavras"_s) << a.value(u"data-referencia"_s).toInt()
            << a.value(u"data-aspas"_s).toInt() << a.value(u"data-quebra"_s).toInt() << DecodificarHtml(bloco.Interior);
        ++quantas;
    }
    QVERIFY(quantas >= 12);
}

void TesteDocumentacao::amostrasDeSaida()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(int, estilo);
    QFETCH(int, aspas);
    QFETCH(int, quebra);
    QFETCH(QString, mostrado);
    Opcoes opcoes;
    opcoes.Referencia = qint16(estilo);
    opcoes.Aspas = qint16(aspas);
    opcoes.QuebraLinha = qint16(quebra);
    const Pesquisa pesquisa = Pesquisar(referencia, palavras, opcoes, 0);
    QVERIFY2(pesquisa.Mensagens.isEmpty(), qPrintable(pesquisa.Mensagens.value(0).Texto));
    QCOMPARE(SemBrancosNoFim(pesquisa.Texto), SemBrancosNoFim(mostrado));
}

void TesteDocumentacao::pedidosDoMonitor_data()
{
    QTest::addColumn<QString>("copiado");
    QTest::addColumn<bool>("pesquisa");
    int pedidos = 0;
    int outros = 0;
    for (const Elemento &codigo : Elementos(m_html, u"code"_s)) {
        const bool pedido = codigo.Classes.contains(u"pedido"_s);
        if (!pedido && !codigo.Classes.contains(u"nao-pedido"_s))
            continue;
        const QString copiado = DecodificarHtml(codigo.Interior);
        QTest::addRow("%s", qPrintable(copiado)) << copiado << pedido;
        ++(pedido ? pedidos : outros);
    }
    QVERIFY(pedidos > 0);
    QVERIFY(outros > 0);
}

void TesteDocumentacao::pedidosDoMonitor()
{
    QFETCH(QString, copiado);
    QFETCH(bool, pesquisa);
    EstadoPrograma estado;
    QCOMPARE(AvaliarTextoClipboard(copiado, estado) == PedidoClipboard::Pesquisar, pesquisa);
}

QTEST_MAIN(TesteDocumentacao)
#include "tst_documentacao.moc"
