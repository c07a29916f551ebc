// References as Portuguese readers write them, end to end: what the query finds in the whole
// Bíblia Livre for each form, against the verses named by plain numbers; every form the builder
// reads by itself still finds what it found before the reader; what cannot be read is told with
// error 3075 and the piece not understood.
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "apoio/canonica_teste.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/pedido_clipboard.h"
#include "referencia/leitor_referencia.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Versiculo = std::tuple<qint64, qint64, qint64>;

QList<Versiculo> Todos(const Consulta *consulta)
{
    QList<Versiculo> versiculos;
    if (!consulta)
        return versiculos;
    for (const RegistroVersiculo &registro : [&] {
             std::vector<RegistroVersiculo> lidos;
             Consulta copia = *consulta;
             if (copia.ContagemRegistros() == 0)
                 return lidos;
             copia.MoverParaPrimeiro();
             while (!copia.NoFim()) {
                 lidos.push_back(copia.Atual());
                 copia.MoverParaProximo();
             }
             return lidos;
         }())
        versiculos.append({registro.Livro, registro.Capitulo, registro.Versiculo});
    return versiculos;
}

} // namespace

class TesteReferenciasUsuais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void nomes_data();
    void nomes() { Conferir(); }
    void numerados_data();
    void numerados() { Conferir(); }
    void separadores_data();
    void separadores() { Conferir(); }
    void intervalos_data();
    void intervalos() { Conferir(); }
    void listas_data();
    void listas() { Conferir(); }
    void impressos_data();
    void impressos() { Conferir(); }
    void ordemDigitada_data();
    void ordemDigitada();
    void eDepoisDeVersiculo_data();
    void eDepoisDeVersiculo() { Conferir(); }
    void testamentos_data();
    void testamentos() { Conferir(); }
    void catolica_data();
    void catolica() { Conferir(); }
    void formasDoConstrutorInalteradas_data();
    void formasDoConstrutorInalteradas();
    void naoEntendidas_data();
    void naoEntendidas();
    void emTexto_data();
    void emTexto();
    void numeracaoDaBiblia_data();
    void numeracaoDaBiblia() { Conferir(); }
    void aBibliaNaoCitaNada();
    void monitor_data();
    void monitor();

private:
    void Colunas();
    void Casos(std::initializer_list<std::pair<const char16_t *, const char16_t *>> casos, bool catolica = false);
    void Conferir();
    QList<Versiculo> Esperados(const QString &numeros);
    QList<Versiculo> Lidos(AmbientePesquisa &ambiente, const QString &referencia);

    QTemporaryDir m_pasta;
    QString m_livre;
    QByteArray m_hash;
    BancoBiblia m_banco;
};

void TesteReferenciasUsuais::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hash = biblia_teste::Hash(m_livre);
    m_banco.Abrir(m_livre);
}

void TesteReferenciasUsuais::cleanupTestCase()
{
    m_banco.Fechar();
    QCOMPARE(biblia_teste::Hash(m_livre), m_hash);
}

// The verses named by plain numbers, one query each: «43:3:16-18» (verses), «19:23» (a chapter),
// «19:23-24» (chapters), «8» (a book), «40-66:5» (a chapter of several books), «1-66:*:5» (a verse
// of every chapter), joined by «;».
QList<Versiculo> TesteReferenciasUsuais::Esperados(const QString &numeros)
{
    QList<Versiculo> versiculos;
    for (const QString &item : numeros.split(u';', Qt::SkipEmptyParts)) {
        const QStringList partes = item.trimmed().split(u':');
        const auto faixa = [](const QString &texto) {
            const QStringList limites = texto.split(u'-');
            return std::pair<qint64, qint64>{limites.first().toLongLong(), limites.last().toLongLong()};
        };
        Passagem passagem;
        std::tie(passagem.LivroInicial, passagem.LivroFinal) = faixa(partes[0]);
        if (partes.size() == 2) {
            passagem.Abrange = Passagem::Alcance::Capitulos;
            std::tie(passagem.CapituloInicial, passagem.CapituloFinal) = faixa(partes[1]);
        } else if (partes.size() == 3) {
            passagem.Abrange = Passagem::Alcance::Versiculos;
            passagem.CapituloInicial = passagem.CapituloFinal = partes[1] == u"*"_s ? QUALQUER_CAPITULO : partes[1].toLongLong();
            std::tie(passagem.VersiculoInicial, passagem.VersiculoFinal) = faixa(partes[2]);
        }
        PedidoPesquisa pedido;
        pedido.Passagens = {passagem};
        m_banco.Pesquisar(pedido);
        versiculos += Todos(m_banco.ConsultaAtual());
    }
    std::sort(versiculos.begin(), versiculos.end());
    versiculos.erase(std::unique(versiculos.begin(), versiculos.end()), versiculos.end());
    return versiculos;
}

QList<Versiculo> TesteReferenciasUsuais::Lidos(AmbientePesquisa &ambiente, const QString &referencia)
{
    ambiente.banco.Abrir(m_livre);
    AbrirConsulta(ambiente.contexto, ambiente.estado.OpcoesPesquisa, referencia, QString());
    return Todos(ambiente.banco.ConsultaAtual());
}

void TesteReferenciasUsuais::Colunas()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("esperados");
}

void TesteReferenciasUsuais::Casos(std::initializer_list<std::pair<const char16_t *, const char16_t *>> casos, bool catolica)
{
    for (const auto &[referencia, esperados] : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(referencia))) << QString::fromUtf16(referencia) << catolica
                                                                         << QString::fromUtf16(esperados);
}

void TesteReferenciasUsuais::Conferir()
{
    QFETCH(QString, referencia);
    QFETCH(bool, catolica);
    QFETCH(QString, esperados);
    AmbientePesquisa ambiente;
    ambiente.estado.OpcoesPesquisa.Catolica = catolica ? 1 : 0;
    const QList<Versiculo> lidos = Lidos(ambiente, referencia);
    QVERIFY2(ambiente.mensagens.Lista.isEmpty(), qPrintable(ambiente.mensagens.Lista.value(0).Texto));
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(lidos, Esperados(esperados));
}

void TesteReferenciasUsuais::nomes_data()
{
    Colunas();
    Casos({
        {u"Fp 4:13", u"50:4:13"}, {u"fp. 4:13", u"50:4:13"}, {u"Hc 2:4", u"35:2:4"}, {u"Fm 4", u"57:1:4"},
        {u"Filemom 4", u"57:1:4"}, {u"FILEMOM 1:10", u"57:1:10"}, {u"Filémon 10", u"57:1:10"},
        {u"Cântico dos Cânticos 2:1", u"22:2:1"}, {u"Cantares de Salomão 8:6-7", u"22:8:6-7"},
        {u"Atos dos Apóstolos 2:38", u"44:2:38"}, {u"Actos 1:8", u"44:1:8"},
        {u"Lamentações de Jeremias 3:22-23", u"25:3:22-23"}, {u"Lamentacoes 3:22", u"25:3:22"},
        {u"Deuteronómio 6:4-5", u"5:6:4-5"}, {u"Génesis 1:1", u"1:1:1"}, {u"Habacuc 3:17", u"35:3:17"},
        {u"Exodo 20:3", u"2:20:3"}, {u"exodo 20:3", u"2:20:3"}, {u"Job 19:25", u"18:19:25"},
        {u"Abdias 4", u"31:1:4"}, {u"Salmo 23", u"19:23"},
        {u"Evangelho de João 3:16", u"43:3:16"}, {u"Carta aos Romanos 8:28", u"45:8:28"},
        {u"Oseias 6:6", u"28:6:6"}, {u"Miqueias 6:8", u"33:6:8"}, {u"Qo 3:1", u"21:3:1"},
    });
}

void TesteReferenciasUsuais::numerados_data()
{
    Colunas();
    Casos({
        {u"1 Sm 16:7", u"9:16:7"}, {u"2 Rs 2:11", u"12:2:11"}, {u"1 Ts 5:17", u"52:5:17"}, {u"1 Pd 5:7", u"60:5:7"},
        {u"2 Sm 7:12", u"10:7:12"}, {u"1Sm 3:10", u"9:3:10"}, {u"I Sm 3:10", u"9:3:10"},
        {u"1º Samuel 3:10", u"9:3:10"}, {u"1° Samuel 3:10", u"9:3:10"}, {u"1o Samuel 3:10", u"9:3:10"},
        {u"1ª Coríntios 13:13", u"46:13:13"}, {u"1a Coríntios 13:13", u"46:13:13"},
        {u"Primeira Coríntios 13:4-7", u"46:13:4-7"}, {u"Segunda Coríntios 5:17", u"47:5:17"},
        {u"Primeiro Reis 19:12", u"11:19:12"}, {u"Segundo Reis 2:11", u"12:2:11"},
        {u"Terceira João 4", u"64:1:4"}, {u"Segunda Timóteo 3:16", u"55:3:16"},
        {u"1 Crónicas 29:11", u"13:29:11"}, {u"II Cr 7:14", u"14:7:14"}, {u"1 Tm 2:5", u"54:2:5"},
        {u"Primeira Epístola de São Pedro 5:7", u"60:5:7"}, {u"1 Jo 4:8 e 2 Jo 6", u"62:4:8; 63:1:6"},
    });
}

void TesteReferenciasUsuais::separadores_data()
{
    Colunas();
    Casos({
        {u"Jo3:16", u"43:3:16"}, {u"1Co13:4", u"46:13:4"}, {u"Jo\u00A03:16", u"43:3:16"}, {u"1\u00A0Jo\u00A04:8", u"62:4:8"},
        {u"Fp 4.13", u"50:4:13"}, {u"Jo 3:16\u201318", u"43:3:16-18"}, {u"Jo 3:16\u201418", u"43:3:16-18"},
        {u"cf. Jo 3:16", u"43:3:16"}, {u"Cf. Rm 5:8", u"45:5:8"}, {u"(Jo 3:16)", u"43:3:16"},
        {u"[Jo 3:16]", u"43:3:16"}, {u"Jo 3:16 NVI", u"43:3:16"}, {u"Jo 3:16 (ARA)", u"43:3:16"},
        {u"Jo 3:16 ARC", u"43:3:16"}, {u"Jo 3:16 ACF", u"43:3:16"}, {u"Jo 3:16 NTLH", u"43:3:16"},
        {u"Sl 23:1 (ARA); Jo 10:11 (NVI)", u"19:23:1; 43:10:11"}, {u"(cf. Rm 3:23; 6:23)", u"45:3:23; 45:6:23"},
        {u"Jo 3:16\nRm 5:8", u"43:3:16; 45:5:8"},
    });
}

void TesteReferenciasUsuais::intervalos_data()
{
    Colunas();
    Casos({
        {u"Jo 3:36-4:2", u"43:3:36; 43:4:1-2"}, {u"Gn 1-2:3", u"1:1; 1:2:1-3"}, {u"Mt 5:1-7:29", u"40:5-7"},
        {u"Gn 1:26-2:3", u"1:1:26-31; 1:2:1-3"}, {u"Gn 1:1 a 5", u"1:1:1-5"}, {u"Jo 3:16 até 18", u"43:3:16-18"},
        {u"Mt 5 a 7", u"40:5-7"}, {u"João capítulo 3 versículo 16", u"43:3:16"}, {u"Salmo 23, versículo 4", u"19:23:4"},
        {u"Sl 23 vv. 1-3", u"19:23:1-3"}, {u"Rm 12:1s", u"45:12:1-2"}, {u"Rm 12:1 s.", u"45:12:1-2"},
        {u"Jo 3:16 e seguintes", u"43:3:16-36"}, {u"Jo 3:16a", u"43:3:16"}, {u"Jo 3:16b-18", u"43:3:16-18"},
    });
}

void TesteReferenciasUsuais::listas_data()
{
    Colunas();
    Casos({
        {u"Rm 3:23,6:23", u"45:3:23; 45:6:23"}, {u"Rm 3:23, 6:23, 10:9", u"45:3:23; 45:6:23; 45:10:9"},
        {u"Jo 3:16, Rm 5:8", u"43:3:16; 45:5:8"}, {u"Jo 3:16,17, Rm 5:8", u"43:3:16-17; 45:5:8"},
        {u"Gn 1:1, 2 Rs 2:11", u"1:1:1; 12:2:11"}, {u"Sl 23, Jo 10:11", u"19:23; 43:10:11"},
    });
}

// As references are printed in leaflets, reading plans and other programs' output.
void TesteReferenciasUsuais::impressos_data()
{
    Colunas();
    Casos({
        {u"Gn 50 - Êx 2", u"1:50; 2:1-2"}, {u"Gn 50:25 - Êx 1:3", u"1:50:25-26; 2:1:1-3"},
        {u"Jó 42:16 - Sl 2:2", u"18:42:16-17; 19:1; 19:2:1-2"}, {u"Ml 4:5 - Mt 1:2", u"39:4:5-6; 40:1:1-2"},
        {u"1 Sm 31:13 - 2 Sm 1:1", u"9:31:13; 10:1:1"}, {u"Ob 21 - Jn 1:2", u"31:1:21; 32:1:1-2"},
        {u"Rt 4:22 - 2 Sm 1:1", u"8:4:22; 9; 10:1:1"},
        {u"1. Samuel 3:1", u"9:3:1"}, {u"2a. Reis 5:1", u"12:5:1"}, {u"I. Pedro 2:1", u"60:2:1"},
        {u"4 Reinos 2:11", u"12:2:11"}, {u"1Kgs 1:1", u"11:1:1"}, {u"Matt 5:3", u"40:5:3"}, {u"Rev 22:21", u"66:22:21"},
        {u"l Co 13:4", u"46:13:4"}, {u"SI 23:1", u"19:23:1"}, {u"Leitura: Is 55:6-9", u"23:55:6-9"},
        {u"- Lc 16:10a", u"42:16:10"}, {u"Mc 1:7-11ab", u"41:1:7-11"}, {u"Mt 3:4 cap. 6", u"40:3:4; 40:6"},
        {u"Hb 10:16-25 ou Hb 4:14-16", u"58:10:16-25; 58:4:14-16"}, {u"Is 9:1-4 [5-7]", u"23:9:1-7"},
        {u"Sl 80:1-7, (17-19)", u"19:80:1-7; 19:80:17-19"}, {u"Primeira Carta de João, capítulo 4", u"62:4"},
    });
    // The Catholic notation of leaflets, with a «:» piece beside it and a psalm's refrain after it;
    // the psalm number alone is the Greek one, as leaflets print it (Sl 22 is the Hebrew 23).
    Casos({
        {u"Jo 20,19.21.22", u"43:20:19; 43:20:21-22"}, {u"Sl 22,1-3 (R. 1)", u"19:23:1-3"},
        {u"Gn 1:1-5,7", u"1:1:1-5; 1:1:7"}, {u"Evangelho de Lucas (15,11-32)", u"42:15:11-32"},
    }, true);
}

// A list of references comes out in the order typed (each piece in Bible order, a verse given
// once); with the option off, in the Bible's order, as ever.
void TesteReferenciasUsuais::ordemDigitada_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("esperados");   // book:chapter:verse, in the order expected
    QTest::newRow("dois livros") << u"(Rm 5:8; Jo 3:16)"_s << QString() << 1 << u"45:5:8 43:3:16"_s;
    QTest::newRow("na ordem da Bíblia") << u"(Rm 5:8; Jo 3:16)"_s << QString() << 0 << u"43:3:16 45:5:8"_s;
    QTest::newRow("repetido uma vez") << u"Jo 3:16; Gn 1:1; Jo 3:16-17"_s << QString() << 1 << u"43:3:16 1:1:1 43:3:17"_s;
    QTest::newRow("cada trecho em ordem") << u"Sl 23:2-3; Sl 23:1"_s << QString() << 1 << u"19:23:2 19:23:3 19:23:1"_s;
    QTest::newRow("com «e» e vírgula") << u"Jo 3:16 e Gn 1:1, Rm 5:8"_s << QString() << 1 << u"43:3:16 1:1:1 45:5:8"_s;
    QTest::newRow("palavras em cada trecho") << u"Jo 1:1-3; Gn 1:1-3"_s << u"Deus"_s << 1 << u"43:1:1 43:1:2 1:1:1 1:1:2 1:1:3"_s;
    QTest::newRow("um trecho só") << u"Gn 1:3; Gn 1:1-2"_s << u"luz"_s << 1 << u"1:1:3"_s;
}

void TesteReferenciasUsuais::ordemDigitada()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(int, ordem);
    QFETCH(QString, esperados);
    AmbientePesquisa ambiente;
    ambiente.estado.OpcoesPesquisa.OrdemDigitada = qint16(ordem);
    ambiente.banco.Abrir(m_livre);
    AbrirConsulta(ambiente.contexto, ambiente.estado.OpcoesPesquisa, referencia, palavras);
    QVERIFY2(ambiente.mensagens.Lista.isEmpty(), qPrintable(ambiente.mensagens.Lista.value(0).Texto));
    QStringList lidos;
    for (const auto &[livro, capitulo, versiculo] : Todos(ambiente.banco.ConsultaAtual()))
        lidos << u"%1:%2:%3"_s.arg(livro).arg(capitulo).arg(versiculo);
    QCOMPARE(lidos.join(u' '), esperados);
}

void TesteReferenciasUsuais::eDepoisDeVersiculo_data()
{
    Colunas();
    Casos({
        {u"Sl 23:1 e 4", u"19:23:1; 19:23:4"}, {u"Jo 3:16 e 17", u"43:3:16-17"}, {u"Sl 23 e 24", u"19:23-24"},
        {u"Sl 23:1 e 24:1", u"19:23:1; 19:24:1"}, {u"Jo 3:16 e Rm 5:8", u"43:3:16; 45:5:8"},
        {u"Jo 3:16; 17", u"43:3:16; 43:17"}, {u"Jo 3:16,18 e 20", u"43:3:16; 43:3:18; 43:3:20"},
    });
}

void TesteReferenciasUsuais::testamentos_data()
{
    Colunas();
    Casos({
        {u"Antigo Testamento 150", u"19:150"}, {u"Velho Testamento 150", u"19:150"}, {u"Novo Testamento 28:20", u"40:28:20; 44:28:20"},
        {u"Gn-Dt 50:26", u"1:50:26"}, {u"Mt-Jo 28:20", u"40:28:20"}, {u"Mt a Jo 1:1", u"40:1:1; 41:1:1; 42:1:1; 43:1:1"},
        {u"Ob-Jn 1:1", u"31:1:1; 32:1:1"}, {u"Pentateuco 50:26", u"1:50:26"},
    });
}

void TesteReferenciasUsuais::catolica_data()
{
    Colunas();
    Casos({
        {u"Jo 3,16", u"43:3:16"}, {u"Mt 5,1-12", u"40:5:1-12"}, {u"Ex 3,1-8.13-15", u"2:3:1-8; 2:3:13-15"},
        {u"Jo 3,16-4,2", u"43:3:16-36; 43:4:1-2"}, {u"Mt 5,1-12; 6,1", u"40:5:1-12; 40:6:1"}, {u"Mt 5-7", u"40:5-7"},
        {u"Lc 1,26-38", u"42:1:26-38"}, {u"1Cor 13,4-7", u"46:13:4-7"}, {u"Jd 3", u"65:1:3"}, {u"Jo 3:16", u"43:3:16"},
        {u"Sl 23", u"19:24"}, {u"Sl 50(51),3-4", u"19:51:1-2"}, {u"Sl 102(103),1-2", u"19:103:1-2"}, {u"Jo 3,16s", u"43:3:16-17"}, {u"Is 53,4-5.12", u"23:53:4-5; 23:53:12"},
    }, true);
}

// Every form the query has always read finds what it always found (the verses by plain numbers
// here were what the query found before the reader gave it passages), and leaves the book «Caps»
// stands for where it left it.
void TesteReferenciasUsuais::formasDoConstrutorInalteradas_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<int>("livroPadrao");
    QTest::addColumn<QString>("numeros");
    QTest::addColumn<int>("livroPadraoDepois");
    const struct { const char16_t *referencia; int livroPadrao; const char16_t *numeros; int depois; } casos[] = {
{u"Gn 1", 0, u"1:1", 1}, {u"Gn 1:1", 0, u"1:1:1", 1}, {u"Jo 3:16", 0, u"43:3:16", 43}, {u"Jo 3.16", 0, u"43:3:16", 43},
{u"Gn 1:1-5,7", 0, u"1:1:1-5;1:1:7", 1}, {u"Mt 5-7", 0, u"40:5-7", 40}, {u"Mt 5,7", 0, u"40:5;40:7", 40},
{u"Jo 3:16ss", 0, u"43:3:16-200", 43}, {u"Gn 3ss", 0, u"1:3-200", 1}, {u"1 Jo 3:16", 0, u"62:3:16", 62},
{u"I Jo 3:16", 0, u"62:3:16", 62}, {u"II Rs 2:11", 0, u"12:2:11", 12}, {u"Gn", 0, u"1", 1}, {u"VT", 0, u"1-39", 0},
{u"NT 5", 0, u"40-66:5", 0}, {u"Bíblia 150", 0, u"1-66:150", 0}, {u"Tudo 150", 0, u"1-66:150", 0},
{u"B 150", 0, u"1-66:150", 0}, {u"T 150", 0, u"1-66:150", 0}, {u"N 28", 0, u"40-66:28", 0},
{u"Velho 150", 0, u"1-39:150", 0}, {u"Gn-Dt", 0, u"1-5", 0}, {u"Jd 3", 0, u"65:1:3", 65}, {u"Jd 3-5", 0, u"65:1:3-5", 65},
{u"Ob 1:3", 0, u"31:1:3", 31}, {u"Gn 1:1; 2:3", 0, u"1:1:1;1:2:3", 1}, {u"Gn 1:1; 5", 0, u"1:1:1;1:5", 1},
{u"Gn 1:1 e Ex 20:1-17", 0, u"1:1:1;2:20:1-17", 2}, {u"Gn 1; Jo 1;3.16", 0, u"1:1;43:1;43:3:16", 43},
{u"3:16", 0, u"1-66:3:16", 0}, {u"5", 0, u"1-66:5", 0}, {u"5", 65, u"1-66:*:5", 65}, {u"Caps 3", 19, u"19:3", 19},
{u"Capítulos 3-5", 19, u"19:3-5", 19}, {u".", 0, u"1-66", 0}, {u"Mi 3", 0, u"33:3", 33},
{u"Gn 1:1 e 1 Jo 2", 0, u"1:1:1;62:2", 62}, {u"Gn 1:1; 1 Jo 2", 0, u"1:1:1;62:2", 62}, {u"Sl 119 ss", 0, u"19:119-200", 19},
{u"  gn 1 : 1 ; ex 2 .", 0, u"1:1:1;2:2", 2}, {u"Gn 1:1-5, 7", 0, u"1:1:1-5;1:1:7", 1}, {u"Mt 5 - 7", 0, u"40:5-7", 40},
{u"Gn 1:1--3", 0, u"1:1:1-3", 1}, {u"Jo 3:16,,17", 0, u"43:3:16-17", 43}, {u"Cf Gn 1:1", 0, u"1:1:1", 1},
{u"(Gn 1:1)", 0, u"1:1:1", 1}, {u"CF Jo 3", 0, u"43:3", 43}, {u"Gn 1:1...", 0, u"1:1:1", 1}, {u"Sl 23;", 0, u"19:23", 19},
{u"Gn 1. 1", 0, u"1:1:1", 1}, {u"Gn. 1", 0, u"1:1", 1}, {u"Jo 14:1-3,6,27", 0, u"43:14:1-3;43:14:6;43:14:27", 43},
{u"Sl 23 e 117", 0, u"19:23;19:117", 19}, {u"Jo 1:1; 3:16; 14:6", 0, u"43:1:1;43:3:16;43:14:6", 43},
{u"Lev 19:18", 0, u"3:19:18", 3}, {u"Prov 3:5-6", 0, u"20:3:5-6", 20}, {u"Apoc 21:4", 0, u"66:21:4", 66},
{u"J 3:16", 0, u"43:3:16", 43}, {u"Jó 1:1", 0, u"18:1:1", 18}, {u"Jos 1:9", 0, u"6:1:9", 6}, {u"Ju 6:12", 0, u"7:6:12", 7},
{u"Es 4:14", 0, u"17:4:14", 17}, {u"Is 53:5", 0, u"23:53:5", 23}, {u"Ma 3:10", 0, u"39:3:10", 39},
{u"Nm 6:24", 0, u"4:6:24", 4}, {u"IJo 4:8", 0, u"62:4:8", 62}, {u"2Rs 2:11", 0, u"12:2:11", 12}, {u"III Jo 4", 0, u"64:1:4", 64},
{u"Jd 24-25", 0, u"65:1:24-25", 65}, {u"Ap 21ss", 0, u"66:21-200", 66}, {u"Sl 23:4 ss", 0, u"19:23:4-200", 19},
{u"Rm 12:1,2", 0, u"45:12:1-2", 45},
        // Signs left after a reference end it: once the query refused this one.
        {u"Jo 3:16:", 0, u"43:3:16", 43},
    };
    for (const auto &caso : casos)
        QTest::addRow("«%s» padrão %d", qPrintable(QString::fromUtf16(caso.referencia)), caso.livroPadrao)
            << QString::fromUtf16(caso.referencia) << caso.livroPadrao << QString::fromUtf16(caso.numeros) << caso.depois;
}

void TesteReferenciasUsuais::formasDoConstrutorInalteradas()
{
    QFETCH(QString, referencia);
    QFETCH(int, livroPadrao);
    QFETCH(QString, numeros);
    QFETCH(int, livroPadraoDepois);
    AmbientePesquisa ambiente;
    ambiente.estado.LivroPadrao = qint16(livroPadrao);
    QCOMPARE(Lidos(ambiente, referencia), Esperados(numeros));
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QCOMPARE(int(ambiente.estado.LivroPadrao), livroPadraoDepois);
}

// What cannot be read is refused with 3075 and what was not understood; nothing is looked up.
void TesteReferenciasUsuais::naoEntendidas_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("explicacao");
    const struct { const char16_t *referencia; bool catolica; const char16_t *explicacao; } casos[] = {
        {u"Xyz 3", false, u"Não conheço nenhum livro da Bíblia chamado «Xyz»."},
        {u"Jd 2:3", false, u"Judas tem um só capítulo: não existe o capítulo 2 (em «Jd 2:3»)."},
        {u"Gn 51", false, u"Gênesis tem 50 capítulos: não existe o capítulo 51 (em «Gn 51»)."},
        {u"Tb 1:1", false, u"«Tb» (Tobias) não está nesta Bíblia. Para pesquisar nele, importe uma Bíblia católica: "
                           "quiltora --importar ARQUIVO DESTINO.BBL"},
        {u"Coríntios 13", false, u"Falta o número do livro em «Coríntios»: I Coríntios ou II Coríntios?"},
        {u"Sl 23(22),1", false, u"Não entendi «22» em «Sl 23(22»."},
        // The builder's readings of these were wrong answers given in silence (Gênesis to João;
        // I Samuel to III João; nothing found): now refused.
        {u"Gn-", false, u"A referência «Gn-» terminou antes do esperado."},
        {u"1-3", false, u"A referência «1-3» começa por números, sem o nome do livro."},
        {u"2-5", false, u"A referência «2-5» começa por números, sem o nome do livro."},
        {u"1 Xyz 1:1", false, u"Não conheço nenhum livro da Bíblia chamado «1 Xyz»."},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(caso.referencia)))
            << QString::fromUtf16(caso.referencia) << caso.catolica << QString::fromUtf16(caso.explicacao);
}

void TesteReferenciasUsuais::naoEntendidas()
{
    QFETCH(QString, referencia);
    QFETCH(bool, catolica);
    QFETCH(QString, explicacao);
    AmbientePesquisa ambiente;
    ambiente.estado.OpcoesPesquisa.Catolica = catolica ? 1 : 0;
    ambiente.banco.Abrir(m_livre);
    PedidoPesquisa genesis;
    genesis.Passagens = {Passagem{1, 1}};
    ambiente.banco.Pesquisar(genesis);
    const qint64 antes = ambiente.banco.ConsultaAtual()->ContagemRegistros();
    ambiente.estado.OpcoesPesquisa.RefazerConsulta = -1;
    AbrirConsulta(ambiente.contexto, ambiente.estado.OpcoesPesquisa, referencia, QString());
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(-1));
    QCOMPARE(ambiente.estado.OpcoesPesquisa.RefazerConsulta, qint16(-1));
    QCOMPARE(ambiente.banco.ConsultaAtual()->ContagemRegistros(), antes);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    const QString texto = ambiente.mensagens.Lista.first().Texto;
    QCOMPARE(ambiente.mensagens.Lista.first().Tipo, u"erro"_s);
    QVERIFY2(texto.contains(u"3075"_s), qPrintable(texto));
    QVERIFY2(texto.endsWith(u"\r\n"_s + explicacao), qPrintable(texto));
}

// References where they stand in a text, end to end: the verses found, the query made, what was
// left aside in the reading's note; and the cases where the first words once decided a whole
// reading (Jo 3.16-17, 21 was John 3:16 to 17:21).
void TesteReferenciasUsuais::emTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperados");
    QTest::addColumn<QString>("nota");
    const struct { const char16_t *texto; const char16_t *esperados; const char16_t *nota; } casos[] = {
        {u"Como Paulo diz em Romanos 12:2, não vos conformeis", u"45:12:2", u"Deixei de lado «Como Paulo diz em»."},
        {u"Jo 3:16 bla", u"43:3:16", u"Deixei de lado «bla»."},
        {u"Jo 3:16; Xyz 3", u"43:3:16", u"Deixei de lado «Xyz 3»: não conheço nenhum livro da Bíblia chamado «Xyz»."},
        {u"Gn 1 1", u"1:1:1", u"Em «Gn 1 1», o número depois do capítulo 1 foi lido como versículo."},
        {u"Jo 3.16-17, 21", u"43:3:16-17; 43:3:21", u""},
        {u"Mt 5.3-12, 16", u"40:5:3-12; 40:5:16", u""},
        {u"Gn 12.1-3, 7", u"1:12:1-3; 1:12:7", u""},
        {u"Lc 4.16-21, NM", u"42:4:16-21", u""},
        {u"Êx 20, 21, 22", u"2:20-22", u""},
        {u"Sl 2, 110", u"19:2; 19:110", u""},
        {u"Sl 49(50),23", u"19:50:23", u""},
        {u"Sl 50,3-4", u"19:51:1-2", u"«Sl 50,3-4» foi lida como no lecionário"},
        {u"Sl 19:15", u"19:19:14", u"«Sl 19:15» foi lida com os versículos contados como no texto hebraico"},
        {u"Jo 3:35-40", u"43:3:35-36", u"Em «Jo 3:35-40»: João 3 tem 36 versículos."},
        {u"Jo 15:5.[3]", u"43:15:5", u""},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(caso.texto)))
            << QString::fromUtf16(caso.texto) << QString::fromUtf16(caso.esperados) << QString::fromUtf16(caso.nota);
}

void TesteReferenciasUsuais::emTexto()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperados);
    QFETCH(QString, nota);
    AmbientePesquisa ambiente;
    ambiente.estado.OpcoesPesquisa.Catolica = 2;
    const QList<Versiculo> lidos = Lidos(ambiente, texto);
    QVERIFY2(ambiente.mensagens.Lista.isEmpty(), qPrintable(ambiente.mensagens.Lista.value(0).Texto));
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(lidos, Esperados(esperados));
    if (nota.isEmpty())
        QCOMPARE(ambiente.estado.NotaDaLeitura, QString());
    else
        QVERIFY2(ambiente.estado.NotaDaLeitura.startsWith(nota), qPrintable(ambiente.estado.NotaDaLeitura));
}

// The Catholic numbering of a psalm (Greek number, Hebrew verses) in the Bíblia Livre's, and the
// Hebrew count, where a psalm's title is a verse: Psalm 13 has six verses in both and is shifted
// still, Psalms 50 and 101 are not.
void TesteReferenciasUsuais::numeracaoDaBiblia_data()
{
    Colunas();
    Casos({
        {u"Sl 12(13),2-5", u"19:13:1-4"}, {u"Sl 12(13),6", u"19:13:5-6"}, {u"Sl 49(50),1", u"19:50:1"},
        {u"Sl 100(101),8", u"19:101:8"}, {u"Sl 50(51),3", u"19:51:1"}, {u"Sl 50(51),21", u"19:51:19"},
        {u"Sl 17(18),51", u"19:18:50"}, {u"Sl 50,3-4", u"19:51:1-2"}, {u"Sl 22,1-3", u"19:23:1-3"},
    }, true);
}

// Nothing is found where nothing is cited: the whole text of the Bíblia Livre, read as a text that
// may cite references, names Jó, Daniel, João and Lucas, numbers of people and of years, «os», «a»
// and «em» on every page, and cites nothing but the book handed to Jesus in Luke 4:17, «o livro
// do profeta Isaías», which names the book as any reader would.
void TesteReferenciasUsuais::aBibliaNaoCitaNada()
{
    PedidoPesquisa tudo;
    m_banco.Pesquisar(tudo);
    Consulta consulta = *m_banco.ConsultaAtual();
    QString texto;
    for (consulta.MoverParaPrimeiro(); !consulta.NoFim(); consulta.MoverParaProximo())
        texto += consulta.Valor(u"Texto"_s).toString() + u'\n';
    QVERIFY(texto.size() > 3000000);
    const LeituraReferencia leitura = LerReferencia(texto, Notacao::Automatica, 0, BibliaAbertaDoBanco(&m_banco));
    QStringList achadas;
    for (const ReferenciaLida &referencia : leitura.Referencias)
        achadas << referencia.Texto;
    QCOMPARE(achadas, QStringList{u"livro do profeta Isaías"_s});
    QCOMPARE(canonica_teste::Canonica(leitura.Passagens), u"ISAÍAS"_s);
}

// The clipboard monitor takes the new forms for requests, and stays silent on what cannot be read.
void TesteReferenciasUsuais::monitor_data()
{
    QTest::addColumn<QString>("copiado");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<bool>("pedido");
    const struct { const char16_t *copiado; bool catolica; bool pedido; } casos[] = {
        {u"Fp 4:13", false, true}, {u"Hc 2:4", false, true}, {u"Filemom 4", false, true}, {u"1 Sm 16:7", false, true},
        {u"1ª Coríntios 13:4-7", false, true}, {u"Primeira Coríntios 13", false, true}, {u"Jo3:16", false, true},
        {u"1Co13:4", false, true}, {u"(Jo 3:16)", false, true}, {u"cf. Rm 5:8", false, true}, {u"[Sl 23]", false, true},
        {u"Cântico dos Cânticos 2:1", false, true}, {u"Lamentacoes 3:22", false, true}, {u"Jo\u00A03:16", false, true},
        {u"Jo 3:16 (ARA)", false, true}, {u"Jo 3:36-4:2", false, true}, {u"Sl 23:1 e 4", false, true},
        {u"Jo 3,16", true, true}, {u"Ex 3,1-8.13-15", true, true}, {u"Jo 3:16\nRm 5:8", false, true},
        // Still what the monitor always took, and still not what it never took.
        {u"Jo 3:16", false, true}, {u"Gn 1-3", false, true}, {u"Sl 23", false, true},
        // A book of Catholic Bibles: the query says whether the open Bible has it.
        {u"Tb 1:1", false, true}, {u"Eclo 3,1", true, true},
        {u"O Senhor é o meu pastor", false, false}, {u"Atos de coragem", false, false}, {u"Bom dia a todos", false, false},
        {u"Novo Testamento", false, false}, {u"NT 5", false, false}, {u"Bíblia", false, false},
        // What the reader refuses is no request: no message, no window.
        {u"Xyz 3", false, false}, {u"Jd 2:3", false, false}, {u"Gn 60", false, false},
        {u"Jo 3,16 bla", true, false}, {u"Coríntios 13", false, false},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s%s", qPrintable(QString::fromUtf16(caso.copiado)), caso.catolica ? " (católica)" : "")
            << QString::fromUtf16(caso.copiado) << caso.catolica << caso.pedido;
}

void TesteReferenciasUsuais::monitor()
{
    QFETCH(QString, copiado);
    QFETCH(bool, catolica);
    QFETCH(bool, pedido);
    EstadoPrograma estado;
    estado.OpcoesPesquisa.Catolica = catolica ? 1 : 0;
    estado.LivroPadrao = 19;
    const PedidoClipboard decisao = AvaliarTextoClipboard(copiado, estado);
    QCOMPARE(decisao, pedido ? PedidoClipboard::Pesquisar : PedidoClipboard::NaoEReferencia);
    QCOMPARE(estado.LivroPadrao, qint16(19));   // deciding moves no default book
}

QTEST_GUILESS_MAIN(TesteReferenciasUsuais)
#include "tst_referencias_usuais.moc"
