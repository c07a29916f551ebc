// The document reader: each kind of document, a table of cases each. The ODT and DOCX fixtures
// (tests/dados/documentos, made with LibreOffice from estudo.fodt) and the small files made here
// compare the exact text, which is ours to define; a PDF's text is compared by what it contains,
// because poppler lays out its blanks. Hostile and broken files end in a message naming the file,
// never a crash, and nothing is written beside them.
#include "arquivos_teste.h"

#include "apoio/dados_teste.h"
#include "documentos/leitura_documento.h"
#include "documentos/limites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace arquivos_teste;

namespace {

QString Documento(const QString &nome)
{
    return dados_teste::Fixture(u"documentos/"_s + nome);
}

// What LibreOffice's estudo.odt and estudo.docx read to. The ODT keeps each note after its
// paragraph; the DOCX puts the notes after the body, each starting with the tab LibreOffice writes
// after the note's number. Neither has the deleted «Rm 1:1» nor the comment «Lc 1:1».
const QString CORPO_ESTUDO = uR"(Estudo: a graça em Romanos
Leia Romanos 3:23 e Ef 2:8-9 antes do encontro.
A fé vem pelo ouvir e a oração sustenta o coração.
)"_s;
const QString MEIO_ESTUDO = uR"(Inserido: veja Jo 3:16; apagado: fim.
Coluna	tabulada, três   espaços e quebra
de linha em Sl 23:1.
Comentário à parte.
Gênesis 1:1
Êxodo 20:3-17
Segunda
Mt 5:1-12
Terça
1Co 13
Fim, com nota final.
)"_s;

} // namespace

class TesteDocumentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fixtures_data();
    void fixtures();
    void pdf_data();
    void pdf();
    void odt_data();
    void odt();
    void docx_data();
    void docx();
    void textoSimples_data();
    void textoSimples();
    void tipoDoConteudo_data();
    void tipoDoConteudo();
    void problemas_data();
    void problemas();
    void zipBomba();
    void textoDemais();
    void paginasDemais();
    void semPermissao();
    void pelaParte();

private:
    QString Arquivo(const QString &nome) const { return m_pasta->filePath(nome); }
    // Reads the file and checks that nothing was written beside it.
    TextoDocumento Ler(const QString &caminho);

    std::unique_ptr<QTemporaryDir> m_pasta;
};

void TesteDocumentos::init()
{
    m_pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pasta->isValid());
}

TextoDocumento TesteDocumentos::Ler(const QString &caminho)
{
    const auto listar = [this] {
        return QDir(m_pasta->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList antes = listar();
    TextoDocumento lido = LerDocumento(caminho);
    [&] { QCOMPARE(listar(), antes); }();   // a failure here fails the test; the caller goes on
    return lido;
}

void TesteDocumentos::fixtures_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("ODT: notas depois do seu parágrafo")
        << u"estudo.odt"_s << CORPO_ESTUDO + u"Compare com Gálatas 2:16.\n"_s + MEIO_ESTUDO + u"Ap 22:21.\n"_s;
    QTest::newRow("DOCX: notas depois do corpo")
        << u"estudo.docx"_s << CORPO_ESTUDO + MEIO_ESTUDO + u"\tCompare com Gálatas 2:16.\n\tAp 22:21.\n"_s;
    // The source the two were made from is XML, and read as the plain text it is.
    QTest::newRow("FODT: texto simples") << u"estudo.fodt"_s << QString();
}

void TesteDocumentos::fixtures()
{
    QFETCH(QString, nome);
    QFETCH(QString, esperado);
    const TextoDocumento lido = LerDocumento(Documento(nome));
    QCOMPARE(lido.Erro, QString());
    if (esperado.isNull()) {
        QFile fonte(Documento(nome));
        QVERIFY(fonte.open(QIODevice::ReadOnly));
        esperado = QString::fromUtf8(fonte.readAll());
    }
    QCOMPARE(lido.Texto, esperado);
}

void TesteDocumentos::pdf_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("contidos");
    QTest::addColumn<QStringList>("ausentes");
    QTest::newRow("PDF do LibreOffice")
        << u"estudo.pdf"_s
        << QStringList{u"Estudo: a graça em Romanos"_s, u"Leia Romanos 3:23 e Ef 2:8-9 antes do encontro."_s,
                       u"Compare com Gálatas 2:16."_s, u"veja Jo 3:16"_s, u"de linha em Sl 23:1."_s, u"Gênesis 1:1"_s,
                       u"Êxodo 20:3-17"_s, u"Mt 5:1-12"_s, u"1Co 13"_s, u"Ap 22:21."_s}
        << QStringList{u"Lc 1:1"_s};   // the comment is not printed
}

void TesteDocumentos::pdf()
{
    QFETCH(QString, nome);
    QFETCH(QStringList, contidos);
    QFETCH(QStringList, ausentes);
    const TextoDocumento lido = LerDocumento(Documento(nome));
    QCOMPARE(lido.Erro, QString());
    QVERIFY(!lido.Texto.contains(u'\r'));
    for (const QString &contido : contidos)
        QVERIFY2(lido.Texto.contains(contido), qPrintable(contido + u" em:\n"_s + lido.Texto));
    for (const QString &ausente : ausentes)
        QVERIFY2(!lido.Texto.contains(ausente), qPrintable(ausente));
}

void TesteDocumentos::odt_data()
{
    QTest::addColumn<QString>("corpo");        // inside office:text of content.xml
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("erro");         // a part of the message; "" for none
    QTest::addColumn<QByteArray>("mimetype");
    const QByteArray odt = MIMETYPE_ODT;
    QTest::newRow("título e parágrafo") << u"<text:h>Título</text:h><text:p>Jo 3:16</text:p>"_s
                                        << u"Título\nJo 3:16\n"_s << QString() << odt;
    QTest::newRow("modelo de documento")
        << u"<text:p>Jo 3:16</text:p>"_s << u"Jo 3:16\n"_s << QString()
        << QByteArray("application/vnd.oasis.opendocument.text-template");
    QTest::newRow("brancos do XML compactados") << u"<text:p>  Sl   23\n  e\t24 </text:p>"_s << u"Sl 23 e 24 \n"_s
                                                << QString() << odt;
    QTest::newRow("text:s conta brancos") << u"<text:p>a<text:s text:c=\"3\"/>b<text:s/>c <text:s/>d</text:p>"_s
                                          << u"a   b c  d\n"_s << QString() << odt;
    QTest::newRow("text:s com contagem enorme") << u"<text:p>a<text:s text:c=\"2000000000\"/>b</text:p>"_s
                                                << u"a"_s + QString(limites::ESPACOS_SEGUIDOS, u' ') + u"b\n"_s
                                                << QString() << odt;
    QTest::newRow("tabulação e quebra de linha") << u"<text:p>a<text:tab/>b<text:line-break/>c</text:p>"_s
                                                 << u"a\tb\nc\n"_s << QString() << odt;
    QTest::newRow("nota depois do parágrafo, sem o número")
        << u"<text:p>Veja<text:note text:note-class=\"footnote\"><text:note-citation>1</text:note-citation>"
           "<text:note-body><text:p>Gl 2:16</text:p><text:p>Rm 3:28</text:p></text:note-body></text:note> aqui."
           "</text:p><text:p>Depois</text:p>"_s
        << u"Veja aqui.\nGl 2:16\nRm 3:28\nDepois\n"_s << QString() << odt;
    QTest::newRow("tabela célula a célula, nota na célula")
        << u"<table:table><table:table-row><table:table-cell><text:p>Segunda</text:p></table:table-cell>"
           "<table:table-cell><text:p>Mt 5<text:note><text:note-citation>2</text:note-citation><text:note-body>"
           "<text:p>Lc 6</text:p></text:note-body></text:note></text:p><text:p>Mt 6</text:p></table:table-cell>"
           "</table:table-row></table:table>"_s
        << u"Segunda\nMt 5\nLc 6\nMt 6\n"_s << QString() << odt;
    QTest::newRow("texto apagado nas alterações fica de fora")
        << u"<text:tracked-changes><text:changed-region text:id=\"c1\"><text:deletion><text:p>Rm 1:1</text:p>"
           "</text:deletion></text:changed-region></text:tracked-changes>"
           "<text:p>Veja<text:change text:change-id=\"c1\"/> Jo 1:1</text:p>"_s
        << u"Veja Jo 1:1\n"_s << QString() << odt;
    QTest::newRow("comentário fica de fora")
        << u"<text:p>Texto<office:annotation><dc:creator>A</dc:creator><text:p>Lc 1:1</text:p></office:annotation>"
           " fim</text:p>"_s
        << u"Texto fim\n"_s << QString() << odt;
    QTest::newRow("caixa de texto depois, descrição da imagem de fora")
        << u"<text:p>Antes<draw:frame><svg:title>título</svg:title><svg:desc>Mt 1:1</svg:desc><draw:text-box>"
           "<text:p>Caixa Jo 1:1</text:p></draw:text-box></draw:frame> depois</text:p>"_s
        << u"Antes depois\nCaixa Jo 1:1\n"_s << QString() << odt;
    QTest::newRow("listas dentro de listas")
        << u"<text:list><text:list-header><text:p>Leituras</text:p></text:list-header><text:list-item><text:p>Sl 1"
           "</text:p><text:list><text:list-item><text:p>Sl 2</text:p></text:list-item></text:list></text:list-item>"
           "</text:list>"_s
        << u"Leituras\nSl 1\nSl 2\n"_s << QString() << odt;
    QTest::newRow("parágrafo vazio e texto entre parágrafos")
        << u"fora<text:p/>fora<text:p>a</text:p>"_s << u"\na\n"_s << QString() << odt;
    QTest::newRow("entidades e CDATA") << u"<text:p>Gn 1:1 &amp; 2:1 <![CDATA[<Êx>]]></text:p>"_s
                                       << u"Gn 1:1 & 2:1 <Êx>\n"_s << QString() << odt;
    QTest::newRow("vazio") << QString() << QString() << QString() << odt;
    QTest::newRow("XML malformado: o texto até ali e a mensagem")
        << u"<text:p>Jo 3:16</text:p><text:p>Rm <text:span>8</text:p>"_s << u"Jo 3:16\nRm 8\n"_s
        << u"a parte «content.xml» do documento não é um XML bem formado (linha 2, coluna"_s << odt;
    QString aninhados = u"<text:p>0"_s;
    for (int nivel = 1; nivel <= limites::PARAGRAFOS_ANINHADOS; ++nivel)
        aninhados += u"<text:note><text:note-body><text:p>%1"_s.arg(nivel);
    for (int nivel = 1; nivel <= limites::PARAGRAFOS_ANINHADOS; ++nivel)
        aninhados += u"</text:p></text:note-body></text:note>"_s;
    aninhados += u"</text:p>"_s;
    QString esperadoAninhados;
    for (int nivel = 0; nivel < limites::PARAGRAFOS_ANINHADOS; ++nivel)
        esperadoAninhados += QString::number(nivel) + u'\n';
    QTest::newRow("parágrafos aninhados demais") << aninhados << esperadoAninhados
                                                 << u"tem mais de 32 parágrafos um dentro do outro."_s << odt;
    QTest::newRow("elementos aninhados demais")
        << u"<text:p>a"_s + u"<text:span>"_s.repeated(limites::PROFUNDIDADE_XML) + u"b"_s
               + u"</text:span>"_s.repeated(limites::PROFUNDIDADE_XML) + u"</text:p>"_s
        << u"a\n"_s << u"tem mais de 1000 elementos um dentro do outro."_s << odt;
}

void TesteDocumentos::odt()
{
    QFETCH(QString, corpo);
    QFETCH(QString, esperado);
    QFETCH(QString, erro);
    QFETCH(QByteArray, mimetype);
    const QString caminho = Arquivo(u"documento.odt"_s);
    QVERIFY(CriarOdt(caminho, corpo, mimetype));
    const TextoDocumento lido = Ler(caminho);
    if (erro.isEmpty())
        QCOMPARE(lido.Erro, QString());
    else
        QVERIFY2(lido.Erro.startsWith(caminho + u' ') && lido.Erro.contains(erro), qPrintable(lido.Erro));
    QCOMPARE(lido.Texto, esperado);
}

void TesteDocumentos::docx_data()
{
    QTest::addColumn<QString>("corpo");    // inside w:body of word/document.xml
    QTest::addColumn<QString>("rodape");   // inside w:footnotes; null: no footnotes.xml
    QTest::addColumn<QString>("finais");   // inside w:endnotes; null: no endnotes.xml
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("erro");
    const QString sem;
    QTest::newRow("corridas, tabulação e quebras")
        << u"<w:p><w:r><w:t>Jo</w:t><w:t xml:space=\"preserve\"> 3:16</w:t><w:tab/><w:t>a</w:t><w:br/><w:t>b</w:t>"
           "<w:cr/><w:t>c</w:t><w:ptab w:relativeTo=\"margin\" w:alignment=\"right\" w:leader=\"none\"/><w:t>d</w:t>"
           "</w:r></w:p>"_s
        << sem << sem << u"Jo 3:16\ta\nb\nc\td\n"_s << QString();
    QTest::newRow("hífens e símbolos")
        << u"<w:p><w:r><w:t>Gn</w:t><w:noBreakHyphen/><w:t>Êx</w:t><w:softHyphen/><w:t>odo</w:t>"
           "<w:sym w:font=\"Wingdings\" w:char=\"F04A\"/></w:r></w:p>"_s
        << sem << sem << u"Gn-Êxodo\n"_s << QString();
    QTest::newRow("alterações lidas como aceitas")
        << u"<w:p><w:r><w:t xml:space=\"preserve\">Leia </w:t></w:r><w:ins w:id=\"1\"><w:r><w:t>Jo 3:16</w:t></w:r>"
           "</w:ins><w:del w:id=\"2\"><w:r><w:delText>Rm 1:1</w:delText></w:r></w:del><w:moveFrom w:id=\"3\"><w:r>"
           "<w:t>Lc 2</w:t></w:r></w:moveFrom><w:moveTo w:id=\"4\"><w:r><w:t>, Lc 3</w:t></w:r></w:moveTo></w:p>"_s
        << sem << sem << u"Leia Jo 3:16, Lc 3\n"_s << QString();
    QTest::newRow("paradas de tabulação não são texto")
        << u"<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr><w:r><w:t>Sl 23</w:t></w:r>"
           "</w:p>"_s
        << sem << sem << u"Sl 23\n"_s << QString();
    QTest::newRow("campo: só o resultado")
        << u"<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> REF Mt1 </w:instrText></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>Mt 1:1</w:t></w:r><w:r>"
           "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"_s
        << sem << sem << u"Mt 1:1\n"_s << QString();
    QTest::newRow("caixa de texto depois, sem a alternativa")
        << u"<w:p><w:r><w:t>Antes</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
           "<wps:txbx><w:txbxContent><w:p><w:r><w:t>Caixa Jo 1:1</w:t></w:r></w:p></w:txbxContent></wps:txbx>"
           "</w:drawing></mc:Choice><mc:Fallback><w:pict><w:txbxContent><w:p><w:r><w:t>Caixa Jo 1:1</w:t></w:r>"
           "</w:p></w:txbxContent></w:pict></mc:Fallback></mc:AlternateContent></w:r><w:r>"
           "<w:t xml:space=\"preserve\"> depois</w:t></w:r></w:p>"_s
        << sem << sem << u"Antes depois\nCaixa Jo 1:1\n"_s << QString();
    QTest::newRow("tabela célula a célula")
        << u"<w:tbl><w:tblPr/><w:tr><w:tc><w:tcPr/><w:p><w:r><w:t>Segunda</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r>"
           "<w:t>Mt 5</w:t></w:r></w:p><w:p/></w:tc></w:tr></w:tbl>"_s
        << sem << sem << u"Segunda\nMt 5\n\n"_s << QString();
    QTest::newRow("texto fora de w:t não conta")
        << u"<w:p>solto<w:r>corrida<w:t>dentro</w:t></w:r></w:p>"_s << sem << sem << u"dentro\n"_s << QString();
    QTest::newRow("OOXML estrito")
        << u"<s:p xmlns:s=\"http://purl.oclc.org/ooxml/wordprocessingml/main\"><s:r><s:t>Jo 1:1</s:t><s:tab/></s:r>"
           "</s:p>"_s
        << sem << sem << u"Jo 1:1\t\n"_s << QString();
    QTest::newRow("notas depois do corpo, sem separadores")
        << u"<w:p><w:r><w:t>Corpo</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r><w:r>"
           "<w:endnoteReference w:id=\"1\"/></w:r></w:p>"_s
        << u"<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/><w:t>x</w:t></w:r></w:p>"
           "</w:footnote><w:footnote w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/>"
           "</w:r></w:p></w:footnote><w:footnote w:id=\"1\"><w:p><w:r><w:footnoteRef/></w:r><w:r>"
           "<w:t xml:space=\"preserve\"> Gl 2:16</w:t></w:r></w:p><w:p><w:r><w:t>Rm 3:28</w:t></w:r></w:p>"
           "</w:footnote>"_s
        << u"<w:endnote w:type=\"continuationNotice\" w:id=\"0\"><w:p><w:r><w:t>y</w:t></w:r></w:p></w:endnote>"
           "<w:endnote w:id=\"1\"><w:p><w:r><w:t>Ap 22:21</w:t></w:r></w:p></w:endnote>"_s
        << u"Corpo\n Gl 2:16\nRm 3:28\nAp 22:21\n"_s << QString();
    QTest::newRow("vazio") << QString() << sem << sem << QString() << QString();
    QTest::newRow("XML malformado nas notas: o corpo e a mensagem")
        << u"<w:p><w:r><w:t>Corpo</w:t></w:r></w:p>"_s
        << u"<w:footnote w:id=\"1\"><w:p><w:r><w:t>Gl 2</w:t></w:r></w:p>"_s << u""_s << u"Corpo\nGl 2\n"_s
        << u"a parte «word/footnotes.xml» do documento não é um XML bem formado"_s;
}

void TesteDocumentos::docx()
{
    QFETCH(QString, corpo);
    QFETCH(QString, rodape);
    QFETCH(QString, finais);
    QFETCH(QString, esperado);
    QFETCH(QString, erro);
    const QString caminho = Arquivo(u"documento.docx"_s);
    QVERIFY(CriarDocx(caminho, corpo, rodape, finais));
    const TextoDocumento lido = Ler(caminho);
    if (erro.isEmpty())
        QCOMPARE(lido.Erro, QString());
    else
        QVERIFY2(lido.Erro.startsWith(caminho + u' ') && lido.Erro.contains(erro), qPrintable(lido.Erro));
    QCOMPARE(lido.Texto, esperado);
}

void TesteDocumentos::textoSimples_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("vazio") << QByteArray() << QString();
    QTest::newRow("UTF-8") << QByteArray("Jo\xc3\xa3o 3:16 e G\xc3\xaanesis 1:1\n") << u"João 3:16 e Gênesis 1:1\n"_s;
    QTest::newRow("UTF-8 com a marca") << QByteArray("\xef\xbb\xbfSl 23\xc2\xa0:1") << u"Sl 23\u00a0:1"_s;
    QTest::newRow("UTF-16LE com a marca") << Utf16ComMarca(u"Êxodo 20\r\nJo 1:1"_s, false) << u"Êxodo 20\nJo 1:1"_s;
    QTest::newRow("UTF-16BE com a marca") << Utf16ComMarca(u"Êxodo 20\nJo 1:1 😀"_s, true) << u"Êxodo 20\nJo 1:1 😀"_s;
    QTest::newRow("Windows-1252") << QByteArray("Jo\xe3o 3:16 \x93""cora\xe7\xe3o\x94 \x80 \x96 fim")
                                  << u"João 3:16 “coração” € – fim"_s;
    QTest::newRow("Windows-1252 que acaba como um começo de UTF-8") << QByteArray("Gn 1:1 at\xe9") << u"Gn 1:1 até"_s;
    QTest::newRow("UTF-8 com um byte inválido: tudo como Windows-1252")
        << QByteArray("Jo\xc3\xa3o\n\xe9") << u"JoÃ£o\né"_s;
    QTest::newRow("fins de linha CRLF e CR") << QByteArray("a\r\nb\rc\n\r\nd") << u"a\nb\nc\n\nd"_s;
    QTest::newRow("XML é texto") << QByteArray("<?xml version=\"1.0\"?><x>Jo 1:1</x>") << u"<?xml version=\"1.0\"?><x>Jo 1:1</x>"_s;
}

void TesteDocumentos::textoSimples()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, esperado);
    const QString caminho = Arquivo(u"notas.txt"_s);
    QVERIFY(Gravar(caminho, bytes));
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, QString());
    QCOMPARE(lido.Texto, esperado);
}

void TesteDocumentos::tipoDoConteudo_data()
{
    QTest::addColumn<QByteArray>("inicio");
    QTest::addColumn<TipoDocumento>("tipo");
    QTest::newRow("ZIP") << QByteArray("PK\x03\x04\x14\x00") << TipoDocumento::Zip;
    QTest::newRow("ZIP vazio") << QByteArray("PK\x05\x06", 4) << TipoDocumento::Zip;
    QTest::newRow("PDF") << QByteArray("%PDF-1.7\n") << TipoDocumento::Pdf;
    QTest::newRow("PDF depois de lixo") << QByteArray(1000, 'x') + "%PDF-1.4" << TipoDocumento::Pdf;
    QTest::newRow("«%PDF-» longe demais") << QByteArray(1020, 'x') + "%PDF-1.4" << TipoDocumento::Texto;
    QTest::newRow("Word 97-2003") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") << TipoDocumento::WordAntigo;
    QTest::newRow("texto que fala de PK") << QByteArray("PK 3 4") << TipoDocumento::Texto;
    QTest::newRow("vazio") << QByteArray() << TipoDocumento::Texto;
}

void TesteDocumentos::tipoDoConteudo()
{
    QFETCH(QByteArray, inicio);
    QFETCH(TipoDocumento, tipo);
    QCOMPARE(TipoDoConteudo(inicio), tipo);
}

// Each row makes its file in the test's folder (`preparar`, given the path) and expects this message.
void TesteDocumentos::problemas_data()
{
    using Preparar = std::function<bool(const QString &caminho)>;
    QTest::addColumn<Preparar>("preparar");
    QTest::addColumn<QString>("mensagem");   // after the file's path and a blank
    const auto gravar = [](const QByteArray &bytes) { return [bytes](const QString &caminho) { return Gravar(caminho, bytes); }; };
    const auto zip = [](const Entradas &entradas) { return [entradas](const QString &caminho) { return CriarZip(caminho, entradas); }; };
    const QString naoEDocumento = u"não é um documento de texto que o Quiltora leia (texto, ODT, DOCX ou PDF)."_s;

    QTest::newRow("ausente") << Preparar([](const QString &) { return true; }) << u"não foi encontrado."_s;
    QTest::newRow("pasta") << Preparar([](const QString &caminho) { return QDir().mkdir(caminho); })
                           << u"é uma pasta, não um documento."_s;
    QTest::newRow("pipe") << Preparar([](const QString &caminho) { return ::mkfifo(QFile::encodeName(caminho).constData(), 0600) == 0; })
                          << u"não é um arquivo comum que se possa ler como documento."_s;
    QTest::newRow("grande demais") << Preparar([](const QString &caminho) {
        QFile arquivo(caminho);   // sparse: no disk space taken
        return arquivo.open(QIODevice::WriteOnly) && arquivo.resize(limites::TAMANHO_ARQUIVO + 1);
    }) << u"é grande demais para ser lido (passa de 200 MB)."_s;
    QTest::newRow("binário com NUL") << Preparar(gravar(QByteArray("Jo 3:16\0\x01\x02", 10))) << naoEDocumento;
    QTest::newRow("Word 97-2003") << Preparar(gravar(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0')))
                                  << u"é um documento do Word 97-2003 (.doc), que o Quiltora não lê: salve-o como DOCX ou ODT."_s;
    QTest::newRow("Office protegido por senha")
        << Preparar(gravar(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(100, '\0')
                           + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32)))
        << u"é um documento protegido por senha."_s;
    QTest::newRow("ZIP sem ODT nem DOCX") << Preparar(zip({{"leia.txt", "Jo 3:16"}})) << naoEDocumento;
    QTest::newRow("planilha ODS") << Preparar(zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                   {"content.xml", ConteudoOdt(u"<text:p>Jo 1:1</text:p>"_s)}}))
                                  << naoEDocumento;
    QTest::newRow("ZIP com partes demais")
        << Preparar(gravar(QByteArray("PK\x05\x06\0\0\0\0\x21\x4e\x21\x4e\0\0\0\0\0\0\0\0\0\0", 22)))
        << u"não foi lido: é um arquivo ZIP com mais de 20000 partes, o que nenhum documento tem."_s;
    QTest::newRow("ODT sem content.xml") << Preparar(zip({{"mimetype", MIMETYPE_ODT}}))
                                         << u"está danificado: falta a parte «content.xml» do documento."_s;
    QTest::newRow("ODT protegido por senha")
        << Preparar(zip({{"mimetype", MIMETYPE_ODT}, {"content.xml", QByteArray("\x8f\x12 cifrado")},
                         {"META-INF/manifest.xml", "<manifest:file-entry manifest:full-path=\"content.xml\">"
                                                   "<manifest:encryption-data/></manifest:file-entry>"}}))
        << u"é um documento protegido por senha."_s;
    QTest::newRow("ZIP truncado") << Preparar([](const QString &caminho) {
        QFile fonte(Documento(u"estudo.odt"_s));
        return fonte.open(QIODevice::ReadOnly) && Gravar(caminho, fonte.read(fonte.size() / 2));
    }) << u"está danificado: é um arquivo ZIP (como um ODT ou um DOCX) que não pôde ser aberto."_s;
    QTest::newRow("ZIP com dados corrompidos") << Preparar([](const QString &caminho) {
        if (!CriarOdt(caminho, u"<text:p>%1</text:p>"_s.arg(u"Jo 3:16 "_s.repeated(200))))
            return false;
        QFile arquivo(caminho);   // the deflated content.xml follows its local header and name
        if (!arquivo.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = arquivo.readAll();
        const qsizetype dados = bytes.indexOf("content.xml") + 11;
        for (qsizetype i = dados + 2; i < dados + 12; ++i)
            bytes[i] = char(~bytes[i]);
        return arquivo.seek(0) && arquivo.write(bytes) == bytes.size();
    }) << u"está danificado: não foi possível descompactar a parte «content.xml» do documento."_s;
    QTest::newRow("PDF de lixo") << Preparar(gravar("%PDF-1.4\n" + QByteArray(3000, '\x07')))
                                 << u"é um PDF danificado, que não pôde ser aberto."_s;
    QTest::newRow("PDF truncado") << Preparar([](const QString &caminho) {
        QFile fonte(Documento(u"estudo.pdf"_s));
        return fonte.open(QIODevice::ReadOnly) && Gravar(caminho, fonte.read(400));
    }) << u"é um PDF danificado, que não pôde ser aberto."_s;
    QTest::newRow("PDF sem texto") << Preparar(gravar(MontarPdf(2, {})))
                                   << u"não tem texto (talvez seja uma imagem digitalizada)."_s;
    QTest::newRow("PDF protegido por senha") << Preparar([](const QString &caminho) {
        return QFile::copy(Documento(u"estudo-senha.pdf"_s), caminho);
    }) << u"é um PDF protegido por senha."_s;
}

void TesteDocumentos::problemas()
{
    QFETCH(std::function<bool(const QString &)>, preparar);
    QFETCH(QString, mensagem);
    const QString caminho = Arquivo(u"documento"_s);
    QVERIFY(preparar(caminho));
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, caminho + u' ' + mensagem);
    QCOMPARE(lido.Texto, QString());
}

// A million paragraphs, 24 MB, deflate to some 70 KB: the reader stops once the entry has grown past
// 16 MiB, a hundred times its compressed size, and keeps the paragraphs that came before.
void TesteDocumentos::zipBomba()
{
    const QString caminho = Arquivo(u"bomba.odt"_s);
    const QByteArray conteudo = ConteudoOdt(u"@"_s).replace("@", QByteArray("<text:p>Jo 3:16</text:p>").repeated(1'000'000));
    QVERIFY(CriarZip(caminho, {{"mimetype", MIMETYPE_ODT}, {"content.xml", conteudo}}));
    QVERIFY(QFileInfo(caminho).size() < 100 * 1024);
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, caminho + u" não foi lido por inteiro: a parte «content.xml» do documento cresce mais de 100 vezes "
                                  "ao ser descompactada, o que nenhum documento de verdade faz."_s);
    QVERIFY(lido.Texto.startsWith(u"Jo 3:16\nJo 3:16\n"_s));
    QVERIFY(lido.Texto.size() > 1'000'000 && lido.Texto.size() < limites::ENTRADA_ZIP_SEM_RAZAO);
}

void TesteDocumentos::textoDemais()
{
    const QString caminho = Arquivo(u"longo.txt"_s);
    QVERIFY(Gravar(caminho, "Jo 3:16 " + QByteArray(limites::CARACTERES, 'a')));
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, caminho + u" tem texto demais: só os primeiros 50 milhões de caracteres foram lidos."_s);
    QCOMPARE(lido.Texto.size(), limites::CARACTERES);
    QVERIFY(lido.Texto.startsWith(u"Jo 3:16 aaa"_s));
}

// The last page's text is past the limit and not read.
void TesteDocumentos::paginasDemais()
{
    const QString caminho = Arquivo(u"paginas.pdf"_s);
    QVERIFY(Gravar(caminho, MontarPdf(limites::PAGINAS_PDF + 1, "Jo 3:16", "Ap 22:21")));
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, caminho + u" tem 5001 páginas: só o texto das primeiras 5000 foi lido."_s);
    QVERIFY2(lido.Texto.startsWith(u"Jo 3:16"_s), qPrintable(lido.Texto.left(100)));
    QVERIFY(!lido.Texto.contains(u"Ap 22:21"_s));
}

void TesteDocumentos::semPermissao()
{
    if (::geteuid() == 0)
        QSKIP("o superusuário lê qualquer arquivo");
    const QString caminho = Arquivo(u"fechado.txt"_s);
    QVERIFY(Gravar(caminho, "Jo 3:16"));
    QVERIFY(QFile::setPermissions(caminho, QFileDevice::WriteOwner));
    const TextoDocumento lido = Ler(caminho);
    QCOMPARE(lido.Erro, u"não há permissão para ler "_s + caminho + u'.');
    QCOMPARE(lido.Texto, QString());
}

// As the command line reaches it: the part loaded by name from the program's libraries.
void TesteDocumentos::pelaParte()
{
    QString erro;
    const FuncaoLerDocumento lerDocumento = CarregarLeitorDocumento(erro);
    QVERIFY2(lerDocumento, qPrintable(erro));
    TextoDocumento lido;
    lerDocumento(Documento(u"estudo.odt"_s), lido);
    const TextoDocumento direto = LerDocumento(Documento(u"estudo.odt"_s));
    QCOMPARE(lido.Erro, QString());
    QCOMPARE(lido.Texto, direto.Texto);
    lerDocumento(Arquivo(u"nada.docx"_s), lido);
    QCOMPARE(lido.Erro, Arquivo(u"nada.docx"_s) + u" não foi encontrado."_s);
}

QTEST_GUILESS_MAIN(TesteDocumentos)
#include "tst_documentos.moc"
