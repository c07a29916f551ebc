// The reader's entry: a text that is references is read whole, as typed; any other text is
// scanned the way a person scans a page, a citation read wherever a book is named with its
// numbers («Como Paulo diz em Romanos 12:2, …»), the words between left aside with a note
// (leitor_varredura.cpp). Here too: the tokens as the reader takes them, its failures, and what
// the text shows of its notation. The descent itself is in leitor_livros.cpp, leitor_numeros.cpp,
// leitor_leituras.cpp and leitor_pecas.cpp.
#include "referencia/leitor_referencia.h"

#include "referencia/leitor_interno.h"
#include "referencia/nomes_usuais.h"

#include <QHash>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace leitor {

bool Entre(QStringView palavra, Lista lista)
{
    for (const QStringView item : lista)
        if (palavra.size() == item.size() && palavra == item)
            return true;
    return false;
}

int NumeroPorExtenso(QStringView dobrado)
{
    // Most words are none: no lookup for them (the number words are 2 to 9 letters, and begin so).
    if (dobrado.size() < 2 || dobrado.size() > 9 || !QStringView(u"UDTQCSONV").contains(dobrado.front()))
        return 0;
    static const QHash<QString, int> numeros = [] {
        QHash<QString, int> tabela;
        const std::pair<const char16_t *, int> lista[] = {
            {u"UM", 1}, {u"UMA", 1}, {u"DOIS", 2}, {u"DUAS", 2}, {u"TRES", 3}, {u"QUATRO", 4}, {u"CINCO", 5},
            {u"SEIS", 6}, {u"SETE", 7}, {u"OITO", 8}, {u"NOVE", 9}, {u"DEZ", 10}, {u"ONZE", 11}, {u"DOZE", 12},
            {u"TREZE", 13}, {u"CATORZE", 14}, {u"QUATORZE", 14}, {u"QUINZE", 15}, {u"DEZESSEIS", 16},
            {u"DEZASSEIS", 16}, {u"DEZESSETE", 17}, {u"DEZASSETE", 17}, {u"DEZOITO", 18}, {u"DEZENOVE", 19},
            {u"DEZANOVE", 19}, {u"VINTE", 20}, {u"TRINTA", 30}, {u"QUARENTA", 40}, {u"CINQUENTA", 50},
            {u"SESSENTA", 60}, {u"SETENTA", 70}, {u"OITENTA", 80}, {u"NOVENTA", 90}, {u"CEM", 100}, {u"CENTO", 100},
        };
        for (const auto &[nome, valor] : lista)
            tabela.insert(QString::fromUtf16(nome), valor);
        return tabela;
    }();
    return numeros.value(dobrado.toString(), 0);
}

int NumeroRomano(QStringView digitado)
{
    if (digitado.isEmpty() || digitado.size() > 9)
        return 0;
    const auto valor = [](QChar c) {
        switch (c.toUpper().unicode()) {
        case u'I': return 1;
        case u'V': return 5;
        case u'X': return 10;
        case u'L': return 50;
        case u'C': return 100;
        default: return 0;
        }
    };
    int total = 0;
    for (qsizetype i = 0; i < digitado.size(); ++i) {
        const int atual = valor(digitado[i]);
        if (atual == 0)
            return 0;
        const int proximo = i + 1 < digitado.size() ? valor(digitado[i + 1]) : 0;
        total += proximo > atual ? -atual : atual;
    }
    // Only the usual spelling counts («XIX», not «IXX»): written back, it must be the same.
    QString escrito;
    int resto = total;
    for (const auto &[numero, letras] : std::initializer_list<std::pair<int, const char16_t *>>{
             {100, u"C"}, {90, u"XC"}, {50, u"L"}, {40, u"XL"}, {10, u"X"}, {9, u"IX"}, {5, u"V"}, {4, u"IV"}, {1, u"I"}})
        while (resto >= numero) {
            escrito += QString::fromUtf16(letras);
            resto -= numero;
        }
    return total >= 1 && total <= 199 && escrito.compare(digitado, Qt::CaseInsensitive) == 0 ? total : 0;
}

namespace {

// Runs of number words become one number token: «cento e cinquenta» is 150. The parts must
// come in order (hundreds, tens, units), joined by «e».
QList<Ficha> JuntarNumerosPorExtenso(QList<Ficha> fichas)
{
    QList<Ficha> juntas;
    juntas.reserve(fichas.size());
    for (qsizetype i = 0; i < fichas.size(); ++i) {
        const int primeiro = fichas[i].tipo == TipoFicha::Palavra ? NumeroPorExtenso(fichas[i].dobrada) : 0;
        if (primeiro == 0) {
            juntas << fichas[i];
            continue;
        }
        int total = primeiro;
        int ordem = primeiro >= 100 ? 100 : primeiro >= 20 && primeiro % 10 == 0 ? 10 : 1;   // what may follow
        qsizetype fim = i;
        while (ordem > 1 && fim + 2 < fichas.size() && fichas[fim + 1].tipo == TipoFicha::Palavra
               && fichas[fim + 1].dobrada == u"E" && fichas[fim + 2].tipo == TipoFicha::Palavra) {
            const int parte = NumeroPorExtenso(fichas[fim + 2].dobrada);
            if (parte == 0 || parte >= ordem || (ordem == 10 && parte >= 10) || (primeiro == 100 && fichas[i].dobrada == u"CEM"))
                break;
            total += parte;
            fim += 2;
            ordem = parte >= 20 && parte % 10 == 0 ? 10 : 1;
        }
        Ficha numero = fichas[i];
        numero.tipo = TipoFicha::Numero;
        numero.numero = total;
        numero.fim = fichas[fim].fim;
        numero.dobrada.clear();
        numero.porExtenso = true;
        juntas << numero;
        i = fim;
    }
    return juntas;
}

// Chapters in Roman numerals, where older and Spiritist texts write them: after a word for
// chapter («cap. XV»), after the name of the Psalms («SALMO XXIII»), and after any book's name
// with a verse after them.
QList<Ficha> LerNumerosRomanos(QList<Ficha> fichas, const QString &texto)
{
    const Lista salmos = {u"SALMO", u"SALMOS", u"SL", u"SAL"};
    for (qsizetype i = 0; i + 1 < fichas.size(); ++i) {
        if (fichas[i].tipo != TipoFicha::Palavra)
            continue;
        const bool capitulo = Entre(fichas[i].dobrada, PALAVRAS_CAPITULO);
        if (!capitulo && !Entre(fichas[i].dobrada, salmos))
            continue;
        qsizetype k = i + 1;
        if (fichas[k].tipo == TipoFicha::Sinal && fichas[k].sinal == u'.' && k + 1 < fichas.size())
            ++k;
        Ficha &numero = fichas[k];
        if (numero.tipo != TipoFicha::Palavra)
            continue;
        const QStringView digitado = QStringView(texto).sliced(numero.inicio, numero.fim - numero.inicio);
        // «Salmo I»: the psalm; after the name of the Psalms only capitals, so that «Sl vi» is no 6.
        if (!capitulo && digitado.toString() != digitado.toString().toUpper())
            continue;
        if (const int valor = NumeroRomano(digitado); valor > 0) {
            numero.tipo = TipoFicha::Numero;
            numero.numero = valor;
            numero.dobrada.clear();
        }
    }
    // «Mateus V, 8», «João, III: 1-12», «Luc. VIII, 11»: after the name of a book, in capitals,
    // with a verse after it («João XXIII convocou», «D. João VI, em 1808» are no chapters).
    const auto sinal = [&](qsizetype k, QStringView sinais) {
        return k >= 0 && k < fichas.size() && fichas[k].tipo == TipoFicha::Sinal && sinais.contains(fichas[k].sinal);
    };
    for (qsizetype i = 1; i + 2 < fichas.size(); ++i) {
        Ficha &numero = fichas[i];
        const bool versiculo = (fichas[i + 2].tipo == TipoFicha::Numero && !fichas[i + 2].porExtenso)
                               || (sinal(i + 1, u",") && fichas[i + 2].tipo == TipoFicha::Palavra
                                   && Entre(fichas[i + 2].dobrada, PALAVRAS_VERSICULO));   // «JOÃO, XVI, vv. 12»
        if (numero.tipo != TipoFicha::Palavra || !sinal(i + 1, u",:.-") || !versiculo)
            continue;
        const QStringView digitado = QStringView(texto).sliced(numero.inicio, numero.fim - numero.inicio);
        const int valor = NumeroRomano(digitado);
        if (valor == 0 || digitado.toString() != digitado.toString().toUpper())
            continue;
        qsizetype nome = i - 1;
        if (sinal(nome, u","))
            --nome;
        if (sinal(nome, u"."))
            --nome;
        if (nome < 0 || fichas[nome].tipo != TipoFicha::Palavra)
            continue;
        const QString &palavra = fichas[nome].dobrada;
        const bool livro = ProcurarNomeUsual(palavra).Especie == EspecieNome::Livros || ProcurarLivroNumerado(1, palavra).Familia
                           || NumeroDoLivro(QStringView(texto).sliced(fichas[nome].inicio, fichas[nome].fim - fichas[nome].inicio), 0) > 0;
        if (!livro)
            continue;
        numero.tipo = TipoFicha::Numero;
        numero.numero = valor;
        numero.dobrada.clear();
    }
    return fichas;
}

// Lines that wrap inside a reference, between a chapter's «:» and its verse («Hebr. 9:⏎6») or
// after a word for verse or chapter («v.⏎26»): the line break is no separator there.
QList<Ficha> SemQuebrasDentro(QList<Ficha> fichas)
{
    const auto sinal = [&](qsizetype k, QChar c) { return fichas[k].tipo == TipoFicha::Sinal && fichas[k].sinal == c; };
    QList<Ficha> juntas;
    juntas.reserve(fichas.size());
    for (qsizetype i = 0; i < fichas.size(); ++i) {
        if (fichas[i].tipo == TipoFicha::Quebra && i >= 2 && i + 1 < fichas.size() && fichas[i + 1].tipo == TipoFicha::Numero
            && !fichas[i + 1].porExtenso) {
            const bool doisPontos = sinal(i - 1, u':') && fichas[i - 1].colada && fichas[i - 2].tipo == TipoFicha::Numero;
            const bool palavra = sinal(i - 1, u'.') && fichas[i - 2].tipo == TipoFicha::Palavra
                                 && (Entre(fichas[i - 2].dobrada, PALAVRAS_VERSICULO) || Entre(fichas[i - 2].dobrada, PALAVRAS_CAPITULO));
            if (doisPontos || palavra)
                continue;
        }
        juntas << fichas[i];
    }
    return juntas;
}

} // namespace

Leitor::Leitor(const QString &texto, Notacao notacao, qint16 livroPadrao, const BibliaAberta &biblia)
    : m_texto(PrepararReferencia(texto)),
      m_fichas(SemQuebrasDentro(LerNumerosRomanos(JuntarNumerosPorExtenso(DividirEmFichas(m_texto)), m_texto))), m_biblia(biblia),
      m_notacao(notacao), m_catolica(notacao == Notacao::Catolica), m_livroPadrao(livroPadrao), m_livroPadraoDado(livroPadrao)
{
}

void Leitor::Reiniciar()
{
    m_notas.clear();
    m_notasDadas.clear();
    m_catolica = m_notacao == Notacao::Catolica;
    m_livroPadrao = m_livroPadraoDado;
    m_capituloUnico = 1;
    m_pos = m_inicioPeca = m_inicioTrecho = m_fimLido = m_inicioCitacao = m_inicioReferencia = 0;
    m_salmo = m_salmoDuplo = m_varrendo = false;
    m_marcas.clear();
    m_passagens.clear();
    m_referencias.clear();
    m_deixados.clear();
    m_livroForaDaBiblia.clear();
    m_capituloDado = 0;
    m_inicioUltimaPeca = -1;
    m_inicioUltimaPecaFicha = 0;
    m_ultimosLivros = {};
    m_ultimosTrechos.clear();
}

// --- Tokens ---------------------------------------------------------------------------------

// What is left closes the reference: «Ap 22:21.», «Sl 23;», «(Jo 3:16).»; a dash set apart
// after the numbers, as in a list («Sl 139:23-24 -»); a colon after a parenthesis, as in a
// heading («Mt 5:1-12 (NVI):»). A dash glued to the reference («Gn-», «Jo 3:16-») is a range
// left unfinished, and «Gn :» or «Gn -» no reference at all.
bool Leitor::SoPontuacaoFinal() const
{
    for (qsizetype k = 0; F(k); ++k) {
        if (EhSinal(k, u'.') || EhSinal(k, u',') || EhSinal(k, u';') || EhSinal(k, u')') || F(k)->tipo == TipoFicha::Quebra)
            continue;
        if (EhSinal(k, u'-') && !F(k)->colada && (EhNumero(k - 1) || EhSinal(k - 1, u')')))
            continue;
        if (EhSinal(k, u':') && EhSinal(k - 1, u')'))
            continue;
        return false;
    }
    return true;
}

// A list mark before a reference: «- Lc 16:10», «• Lc 16:10», «* Jo 3:16», set apart from it.
bool Leitor::EhMarcaDeLista(qsizetype k) const
{
    if (!F(k) || !F(k + 1) || F(k + 1)->colada)
        return false;
    if (EhSinal(k, u'-'))
        return true;
    if (F(k)->tipo != TipoFicha::Outro)
        return false;
    const QStringView marca = Texto(m_pos + k, m_pos + k);
    return marca.size() == 1 && QStringView(u"•‣◦▪▫■□●○◆◇►▸➢➤→*>·").contains(marca[0]);
}

QStringView Leitor::Texto(qsizetype de, qsizetype ate) const
{
    if (m_fichas.isEmpty())
        return {};
    de = qBound(qsizetype(0), de, m_fichas.size() - 1);
    ate = qBound(de, ate, m_fichas.size() - 1);
    return QStringView(m_texto).sliced(m_fichas[de].inicio, m_fichas[ate].fim - m_fichas[de].inicio);
}

QString Leitor::Encurtado(QString texto, qsizetype maximo)
{
    // Most texts are short and of single blanks: nothing to do for them.
    if (texto.contains(u"  "_s) || texto.contains(u'\n') || texto.contains(u'\t') || texto.contains(u'\r')
        || (!texto.isEmpty() && (texto.front().isSpace() || texto.back().isSpace())))
        texto = texto.simplified();
    if (texto.size() > maximo)
        texto = texto.left(maximo - 3) + u"..."_s;
    return texto;
}

QString Leitor::Peca(bool comAnterior) const
{
    return Encurtado(Texto(comAnterior ? m_inicioTrecho : m_inicioPeca, qMin(m_pos, m_fichas.size() - 1)).toString());
}

qsizetype Leitor::Repetidos(QChar sinal) const
{
    qsizetype k = 0;
    while (EhSinal(k, sinal))
        ++k;
    return k;
}

// --- Failures -------------------------------------------------------------------------------

void Leitor::RecusarForaDaBiblia(qsizetype de, qsizetype ate, int livro) const
{
    QString digitado = Texto(de, ate).toString();
    if (digitado.size() > 1 && digitado.endsWith(u'.'))
        digitado.chop(1);
    const QString nome = NomeDoLivro(livro);
    throw Recusa{u"«%1» (%2) não está nesta Bíblia. %3"_s.arg(digitado, nome, ComoAcrescentarLivrosCatolicos()), nome,
                 false};
}

// Only signs left unread («Jo 3:», «Gn 1:1;;») are a slip: the reference ends before them.
// Anything else not understood is refused, so no guess ends in wrong verses; a dash left
// hanging («Gn-», «Jo 3:16 -4») is a range without its end, refused too.
void Leitor::NaoEntendi()
{
    // What a reader leaves after a reference: «.», «,», «;», «:», «)»; before any, also «(».
    const QStringView toleraveis = m_passagens.isEmpty() ? QStringView(u".,;:()") : QStringView(u".,;:)");
    bool soSinais = true;
    for (qsizetype k = m_fimLido - m_pos; F(k); ++k)
        soSinais = soSinais && F(k)->tipo == TipoFicha::Sinal && toleraveis.contains(F(k)->sinal);
    if (Fim() || (F()->tipo == TipoFicha::Sinal && !F(1))) {
        m_pos = m_fichas.size();
        throw Recusa{u"A referência «%1» terminou antes do esperado."_s.arg(Peca(true)), {}, soSinais};
    }
    // A sign is quoted with what follows it: «:a» says more than «:».
    const QString naoEntendido = F()->tipo == TipoFicha::Sinal ? Texto(m_pos, m_pos + 1).toString() : TextoFicha().toString();
    QString dica;
    if (EhNumero(0) && m_pos > 0 && EhNumero(-1))
        dica = m_catolica ? u" Para capítulo e versículo, escreva uma vírgula entre eles (como em «Jo 3,16»)."_s
                          : u" Para capítulo e versículo, escreva dois-pontos entre eles (como em «Jo 3:16»)."_s;
    if (F()->tipo == TipoFicha::Sinal)
        ++m_pos;
    throw Recusa{u"Não entendi «%1» em «%2».%3"_s.arg(naoEntendido, Peca(true), dica), {}, soSinais};
}

qint64 Leitor::ExigirNumero()
{
    if (!EhNumero(0))
        NaoEntendi();
    const qint64 numero = F()->numero;
    if (numero >= NUMERO_GRANDE_DEMAIS)
        Recusar(u"O número «%1» em «%2» é grande demais para um capítulo ou versículo."_s.arg(TextoFicha().toString(), Peca()));
    ++m_pos;
    return numero;
}

void Leitor::Anotar(const QString &nota)
{
    if (nota.isEmpty() || m_notasDadas.contains(nota))
        return;
    m_notasDadas.insert(nota);
    m_notas << nota;
}

// --- What the text shows of its notation ----------------------------------------------------

// Is the word before token k (relative) a book, as «Jo» in «Jo 3:16» or «Cor.» in «1 Cor. 13:4»?
// Not «às» in «às 10:30».
bool Leitor::LivroAntesDe(qsizetype k) const
{
    qsizetype palavra = k - 1;
    if (EhSinal(palavra, u'.'))
        --palavra;
    if (!EhPalavra(palavra))
        return false;
    return NomeDeLivroExato(F(palavra)->dobrada) || ProcurarNomeUsual(F(palavra)->dobrada, true).Especie == EspecieNome::Livros
           || ProcurarLivroNumerado(1, F(palavra)->dobrada).Familia;
}

const Evidencias &Leitor::Evidencia()
{
    if (m_evidenciasContadas)
        return m_evidencias;
    m_evidenciasContadas = true;
    const qsizetype inicio = m_pos;
    const auto voltar = qScopeGuard([&] { m_pos = inicio; });
    const Lista rotulosCatolicos = {u"EVANGELHO", u"ACLAMACAO", u"RESPONSORIAL", u"ANTIFONA"};
    for (m_pos = 0; !Fim(); ++m_pos) {
        const Ficha &ficha = *F();
        if (ficha.tipo == TipoFicha::Palavra) {
            // «Evangelho:», «Salmo responsorial», «Aclamação ao Evangelho»: a liturgy's readings.
            if (Entre(ficha.dobrada, rotulosCatolicos) && (EhSinal(1, u':') || EhPalavra(1) || EhSinal(1, u'-') || EhSinal(1, u'(')))
                m_evidencias.catolicas << m_pos;
            // «Responsório (Sl 50)»: the Liturgy of the Hours.
            if (ficha.dobrada == u"RESPONSORIO")
                m_evidencias.catolicas << m_pos;
            // The Vulgate's «3 Reis» and «4 Reis».
            if (ficha.dobrada == u"REIS" && EhNumero(-1) && (F(-1)->numero == 3 || F(-1)->numero == 4))
                m_evidencias.vulgata = true;
            continue;
        }
        // A refrain, «(R. 1)», «(R/. 2a)».
        if (EhSinal(0, u'(') && EhPalavra(1) && (F(1)->dobrada == u"R" || F(1)->dobrada == u"REFRAO"))
            m_evidencias.catolicas << m_pos;
        if (!EhNumero(0) || !LivroAntesDe(0))
            continue;
        if (EhSinal(1, u':') && EhNumero(2)) {
            m_evidencias.protestantes << m_pos;   // «Jo 3:16»
        } else if (EhSinal(1, u'.') && EhNumero(2) && (EhSinal(3, u'-') || EhSinal(3, u','))) {
            m_evidencias.protestantes << m_pos;   // «Gn 12.1-3», «Mt 5.3, 16»
        } else if (EhSinal(1, u',') && EhNumero(2) && (EhSinal(3, u'.') || EhSinal(3, u'-')) && EhNumero(4)) {
            // «Rm 14,7-9», «Jo 20,19.21»; not «Gn 1, 2-3», a list.
            if (EhSinal(3, u'.') || !F(1 + 1)->colada || EhSinal(5, u',') || EhSinal(5, u'.') || F(2)->numero > F(0)->numero
                || F(4)->numero > F(2)->numero)
                m_evidencias.catolicas << m_pos;
        } else if (EhSinal(1, u'(') && EhNumero(2) && EhSinal(3, u')')) {
            // A psalm by both numberings, the first one given first.
            m_evidencias.catolicas << m_pos;
            if (F(0)->numero < F(2)->numero)
                m_evidencias.salmosGregoPrimeiro << m_pos;
            else if (F(0)->numero > F(2)->numero)
                m_evidencias.salmosHebraicoPrimeiro << m_pos;
        }
    }
    return m_evidencias;
}

LeituraReferencia Leitor::Resultado()
{
    LeituraReferencia leitura;
    leitura.Resultado = ResultadoLeitura::Entendida;
    leitura.Passagens = m_passagens;
    leitura.Notas = m_notas;
    leitura.Nota = m_notas.join(u' ');
    leitura.LivroPadrao = m_livroPadrao;
    leitura.Referencias = m_referencias;
    leitura.Deixados = m_deixados;
    return leitura;
}

LeituraReferencia Leitor::LerTudo()
{
    LeituraReferencia leitura;
    try {
        if (!m_fichas.isEmpty())
            LerCitacao();
    } catch (const Recusa &recusa) {
        if (!recusa.soSinaisDepois) {
            leitura.Resultado = ResultadoLeitura::Recusada;
            leitura.Mensagem = recusa.mensagem;
            leitura.LivroForaDaBiblia = recusa.livroForaDaBiblia;
            return leitura;
        }
    }
    // «.», «()», «;;»: punctuation alone names the whole Bible, as an empty reference does.
    // Other signs alone («[[», «''», «\\») name nothing.
    if (m_passagens.isEmpty()) {
        for (const QChar c : std::as_const(m_texto)) {
            if (!c.isSpace() && !QStringView(u".,;:()").contains(c)) {
                leitura.Resultado = ResultadoLeitura::Recusada;
                leitura.Mensagem = u"Não entendi «%1»: não há nela nome de livro nem números."_s.arg(Encurtado(m_texto.trimmed()));
                return leitura;
            }
        }
        m_passagens << Passagem{};
    }
    leitura = Resultado();
    leitura.SoReferencias = true;
    return leitura;
}

bool Leitor::ComecaComLivro()
{
    try {
        PularAbertura();
        Livros livros;
        return LerUmLivro(livros, false, true) && livros.Um();
    } catch (const Recusa &) {
        return false;
    }
}

} // namespace leitor

QString ComoAcrescentarLivrosCatolicos()
{
    return u"Para pesquisar nele, importe uma Bíblia católica: quiltora --importar ARQUIVO DESTINO.BBL"_s;
}

Notacao NotacaoDaOpcao(qint16 catolica)
{
    return catolica == 1 ? Notacao::Catolica : catolica == 2 ? Notacao::Automatica : Notacao::Protestante;
}

LeituraReferencia LerReferencia(const QString &texto, Notacao notacao, qint16 livroPadrao, const BibliaAberta &biblia)
{
    // The text is cut into tokens once, for both readings.
    leitor::Leitor leitor(texto, notacao, livroPadrao, biblia);
    LeituraReferencia inteira = leitor.LerTudo();
    if (inteira.Resultado == ResultadoLeitura::Entendida)
        return inteira;
    // Not all of it is references: the ones it cites, where they stand. A text that cites none
    // is refused with the reason the first thing in it was not read.
    leitor.Reiniciar();
    LeituraReferencia achadas = leitor.Varrer();
    if (achadas.Resultado != ResultadoLeitura::Entendida)
        return inteira;
    // A book the open Bible lacks, named where the text is read, is said whatever else is read.
    if (!inteira.LivroForaDaBiblia.isEmpty() && achadas.LivroForaDaBiblia.isEmpty()) {
        achadas.LivroForaDaBiblia = inteira.LivroForaDaBiblia;
        if (!achadas.Nota.contains(inteira.Mensagem)) {
            achadas.Notas.prepend(inteira.Mensagem);
            achadas.Nota = achadas.Notas.join(u' ');
        }
    }
    return achadas;
}

LeituraReferencia LerReferencia(const QString &texto, Notacao notacao, qint16 livroPadrao,
                                const CapitulosDaBiblia &capitulosDaBiblia, NumeracaoSalmos salmos)
{
    BibliaAberta biblia;
    biblia.Capitulos = capitulosDaBiblia;
    biblia.Salmos = salmos;
    return LerReferencia(texto, notacao, livroPadrao, biblia);
}

bool ComecaComLivro(const QString &texto, qint16 livroPadrao)
{
    return leitor::Leitor(texto, Notacao::Protestante, livroPadrao, {}).ComecaComLivro();
}
