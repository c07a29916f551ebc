// The reader's readings of a piece: the mark after its chapter, the readings it allows (the
// Catholic and the Protestant notation, the psalms by the lectionary or by this Bible, the
// Hebrew text's numbering of other books), each read, checked against the open Bible, and the
// best taken, with a note saying how where another reading was possible.
#include "referencia/leitor_interno.h"

#include "referencia/nomes_usuais.h"
#include "referencia/versificacao.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace leitor {

// The mark after the piece's chapter: «:» or «.» (chapter:verse, «,» between verses), «,» (the
// Catholic chapter,verse, or a list of chapters), or none (a chapter alone, a range of
// chapters, words for chapter and verse).
QChar Leitor::MarcaDoCapitulo() const
{
    if (!EhNumero(0))
        return {};
    // «Sl 22 (23) 1-3a.3b-4»: the psalm's two numbers, then its verses, the Catholic way.
    if (EhSinal(1, u'(') && EhNumero(2) && EhSinal(3, u')') && EhNumero(4))
        return u',';
    // The first mark between two numbers, after the chapter or after a range of chapters («Gn
    // 1-2:3»), before anything else.
    for (qsizetype k = 1; k < 8 && F(k); ++k) {
        if (EhNumero(k) || EhSinal(k, u'-') || (F(k)->tipo == TipoFicha::Ordinal))
            continue;
        if (EhSinal(k, u'(') && EhNumero(k + 1) && EhSinal(k + 2, u')')) {
            k += 2;
            continue;
        }
        for (const QChar sinal : {u':', u'.', u','})
            if (EhSinal(k, sinal) && EhNumero(k + 1) && (EhNumero(k - 1) || EhSinal(k - 1, u')')))
                return sinal;
        break;
    }
    return {};
}

namespace {

// Stretches numbered as the Hebrew and Greek texts number them («Jl 3,1-5» of the lectionary), in
// the numbering of Almeida and the KJV (Joel 2:28-32). Whole chapters stay whole where they are
// whole in both; what cannot be converted stays as typed, for the checks that follow to name.
QList<Trecho> NaNumeracaoInglesa(int livro, const QList<Trecho> &trechos)
{
    QList<Trecho> convertidos;
    for (const Trecho &trecho : trechos) {
        const bool numerado = trecho.c1 >= 1 && trecho.c2 >= 1 && trecho.c1 <= 1000 && trecho.c2 <= 1000
                              && (!trecho.versiculos || (trecho.v1 >= 1 && trecho.v1 <= 1000 && (trecho.v2 == FIM || (trecho.v2 >= 1 && trecho.v2 <= 1000))));
        if (!numerado || !(VersificacaoDifere(livro, int(trecho.c1)) || VersificacaoDifere(livro, int(trecho.c2)))) {
            convertidos << trecho;
            continue;
        }
        const int v1 = trecho.versiculos ? int(trecho.v1) : 1;
        const int v2 = trecho.versiculos && trecho.v2 != FIM ? int(trecho.v2)
                                                               : UltimoVersiculo(Versificacao::Original, livro, int(trecho.c2));
        const FaixaBiblica inicio = ConverterVersiculo(Versificacao::Original, Versificacao::Inglesa, livro, int(trecho.c1), v1);
        const FaixaBiblica fim = ConverterVersiculo(Versificacao::Original, Versificacao::Inglesa, livro, int(trecho.c2), v2);
        if (v2 == 0 || inicio.primeiro.capitulo == 0 || fim.ultimo.capitulo == 0) {
            convertidos << trecho;
            continue;
        }
        Trecho novo{true, inicio.primeiro.capitulo, inicio.primeiro.versiculo, fim.ultimo.capitulo, fim.ultimo.versiculo};
        const bool ateOFim = novo.v2 == UltimoVersiculo(Versificacao::Inglesa, livro, int(novo.c2));
        if (!trecho.versiculos && novo.v1 == 1 && ateOFim)
            novo = Trecho{false, novo.c1, 0, novo.c2, 0};
        else if (trecho.versiculos && trecho.v2 == FIM && ateOFim)
            novo.v2 = FIM;
        convertidos << novo;
    }
    return convertidos;
}

} // namespace

Leitor::Leitura Leitor::LerNumeros(const Livros &livros, bool umCapitulo, bool catolica, ModoSalmo salmos, bool original,
                                   bool ponto)
{
    Leitura leitura;
    leitura.catolica = catolica;
    leitura.salmos = salmos;
    leitura.original = original;
    const qsizetype inicio = m_pos;
    const qsizetype notas = m_notas.size();
    m_catolica = catolica;
    m_pontoCatolico = ponto;
    const auto semPonto = qScopeGuard([this] { m_pontoCatolico = false; });
    m_salmoDuplo = false;
    m_marcas.clear();
    try {
        QList<Trecho> trechos = LerCorpo(umCapitulo);
        if (original && livros.Um())
            trechos = NaNumeracaoInglesa(livros.primeiro, trechos);
        if (m_salmo) {
            QList<qint64> soTitulo;
            QList<qint64> mudados;
            const ModoSalmo modo = m_salmoDuplo ? (catolica ? ModoSalmo::HebraicoMassoretico : ModoSalmo::Hebraico) : salmos;
            leitura.salmos = modo;
            const bool algumVersiculo = std::any_of(trechos.cbegin(), trechos.cend(), [](const Trecho &t) { return t.versiculos; });
            trechos = SalmosNaBiblia(trechos, modo, m_biblia.Salmos, &soTitulo, &mudados);
            if (!soTitulo.isEmpty()) {
                const QString peca = Encurtado(Texto(m_inicioPeca, m_pos - 1).toString());
                if (trechos.isEmpty() && algumVersiculo)
                    Recusar(u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s.arg(peca).arg(soTitulo.last()));
                for (const qint64 versiculo : std::as_const(soTitulo))
                    Anotar(u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s.arg(peca).arg(versiculo));
            }
            if (!mudados.isEmpty() && (modo == ModoSalmo::Lecionario) != m_biblia.Salmos.Grega) {
                QStringList salmosMudados;
                for (const qint64 salmo : std::as_const(mudados))
                    if (!salmosMudados.contains(QString::number(salmo)))
                        salmosMudados << QString::number(salmo);
                leitura.notaNumeracao = (modo == ModoSalmo::Lecionario
                           ? u"O salmo %1 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o "
                             "número hebraico, o desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s.arg(salmosMudados.join(u", "_s))
                           : u"O salmo %1 foi lido na numeração hebraica; esta Bíblia segue a grega (da Vulgata), em que ele tem "
                             "outro número."_s.arg(salmosMudados.join(u", "_s)));
            }
        }
        Validar(livros, trechos);
        leitura.faltas = VersiculosQueFaltam(livros, trechos, leitura.capituloQueFalta);
        leitura.trechos = trechos;
    } catch (const Recusa &recusa) {
        leitura.falhou = true;
        leitura.recusa = recusa;
    }
    leitura.fim = m_pos;
    leitura.paraAntes = EhSinal(0, u'.') && F()->colada && EhNumero(1) && F(1)->colada;
    leitura.marcas = m_marcas;
    for (qsizetype i = inicio; i < m_pos && i < m_fichas.size(); ++i)
        if (m_fichas[i].tipo == TipoFicha::Numero)
            ++leitura.numeros;
    // Each item after the one before: chapters after the last chapter, verses of a chapter after
    // the last verse («Gn 1, 1-2» is no list of chapters).
    for (qsizetype i = 1; i < leitura.trechos.size(); ++i) {
        const Trecho &antes = leitura.trechos[i - 1];
        const Trecho &depois = leitura.trechos[i];
        if (antes.c2 == FIM)
            leitura.crescente = false;
        else if (depois.c1 < antes.c2 || (depois.c1 == antes.c2 && (!antes.versiculos || !depois.versiculos)))
            leitura.crescente = false;
        else if (depois.c1 == antes.c2 && (antes.v2 == FIM || depois.v1 <= antes.v2))
            leitura.crescente = false;
    }
    leitura.notas = m_notas.mid(notas);
    VoltarNotas(notas);
    m_pos = inicio;
    return leitura;
}

namespace {

// «Sl 50,3-4» as the Protestant notation writes it: «Sl 50:3-4» (a refrain after it left out).
QString NaNotacaoProtestante(QString peca)
{
    if (const qsizetype refrao = peca.indexOf(u"(R"_s); refrao > 0)
        peca = peca.left(refrao).trimmed();
    const qsizetype virgula = peca.indexOf(u',');
    if (virgula < 0)
        return peca;
    QString resto = peca.mid(virgula + 1).trimmed();
    resto.replace(u'.', u',');
    return peca.left(virgula).trimmed() + u':' + resto;
}

// Stretches of one chapter as the Protestant notation writes them after the book: «5:6,7».
QString VersiculosEscritos(const QList<Trecho> &trechos)
{
    QStringList itens;
    qint64 capitulo = -1;
    for (const Trecho &trecho : trechos) {
        const auto numero = [](qint64 n) { return n == FIM ? u"ss"_s : QString::number(n); };
        QString item;
        if (!trecho.versiculos) {
            item = trecho.c1 == trecho.c2 ? numero(trecho.c1) : numero(trecho.c1) + u'-' + numero(trecho.c2);
            capitulo = -1;
        } else {
            item = trecho.c1 == capitulo ? numero(trecho.v1) : numero(trecho.c1) + u':' + numero(trecho.v1);
            if (trecho.c2 != trecho.c1)
                item += u'-' + numero(trecho.c2) + u':' + numero(trecho.v2);
            else if (trecho.v2 != trecho.v1)
                item += (trecho.v2 == FIM ? QString() : u"-"_s) + numero(trecho.v2);
            capitulo = trecho.c2;
        }
        itens << item;
    }
    return itens.join(u',');
}

} // namespace

// What decides how a piece may be read: its mark, its psalm given by both numbers, and the
// evidence of the rest of the text (not of the piece itself), asked only where it can decide
// something.
Leitor::Situacao Leitor::SituacaoDaPeca(const Livros &livros)
{
    Situacao situacao;
    situacao.marca = MarcaDoCapitulo();
    situacao.duplo = m_salmo && EhNumero(0)
                     && ((EhSinal(1, u'(') && EhNumero(2) && EhSinal(3, u')')) || SalmoComBarra(1, F()->numero));
    const qsizetype aqui = m_pos;
    const bool outraVersificacaoPossivel = !m_salmo && livros.Um() && livros.primeiro <= 66 && VersificacaoDifere(livros.primeiro, 0);
    static const Evidencias nenhuma;
    const Evidencias &evidencia =
        m_notacao == Notacao::Automatica
                && (situacao.marca == u',' || (situacao.marca.isNull() && (m_salmo || outraVersificacaoPossivel)))
            ? Evidencia()
            : nenhuma;
    situacao.catolicas = Evidencias::Fora(evidencia.catolicas, aqui);
    situacao.protestantes = Evidencias::Fora(evidencia.protestantes, aqui);
    situacao.soCatolicas = situacao.catolicas > 0 && situacao.protestantes == 0;
    // The psalm numbers and verses a Catholic reference may have been written in, the likeliest
    // first: the lectionary's (Greek number, Hebrew verses), unless the text gives its psalms
    // Hebrew number first, or is written the Protestant way.
    if (!m_salmo || situacao.duplo)
        situacao.modosCatolicos = {ModoSalmo::HebraicoMassoretico};
    else if (m_notacao == Notacao::Catolica)
        situacao.modosCatolicos = {ModoSalmo::Lecionario};
    else if (Evidencias::Fora(evidencia.salmosHebraicoPrimeiro, aqui) > 0
             && Evidencias::Fora(evidencia.salmosGregoPrimeiro, aqui) == 0)
        situacao.modosCatolicos = {ModoSalmo::HebraicoMassoretico, ModoSalmo::Lecionario, ModoSalmo::Hebraico};
    else if (situacao.protestantes > 0 && situacao.catolicas == 0)
        situacao.modosCatolicos = {ModoSalmo::Hebraico, ModoSalmo::Lecionario, ModoSalmo::HebraicoMassoretico};
    // The books whose verses the Hebrew and Greek texts (and Catholic Bibles) number otherwise than
    // Almeida, in a Bible numbered like Almeida: a Catholic reference is numbered the Catholic way
    // («Jl 3,1-5» is Joel 2:28-32 here), unless the text writes the Protestant way.
    situacao.outraVersificacao = outraVersificacaoPossivel && m_biblia.Salmos == NumeracaoSalmos{};
    return situacao;
}

// The readings a piece allows, the likeliest first; a «reserva» is read only when the readings
// before it name what the Bible lacks.
QList<Leitor::Candidata> Leitor::Candidatas(const Situacao &situacao)
{
    const QList<bool> numeracoesCatolicas = !situacao.outraVersificacao ? QList<bool>{false}
                                            : situacao.protestantes > 0 && situacao.catolicas == 0 ? QList<bool>{false, true}
                                                                                                  : QList<bool>{true, false};
    const QChar marca = situacao.marca;
    QList<Candidata> candidatas;
    if (m_notacao == Notacao::Protestante || marca == u':' || marca == u'.') {
        candidatas << Candidata{false, ModoSalmo::Hebraico};
        // «Sl 19:15», «Ml 3:19», copied from a Bible numbered as the Hebrew text: only if this
        // Bible has no such verse.
        if (m_salmo && !situacao.duplo && marca != QChar())
            candidatas << Candidata{false, ModoSalmo::HebraicoMassoretico, false, true};
        if (situacao.outraVersificacao && m_notacao != Notacao::Protestante)
            candidatas << Candidata{false, ModoSalmo::Hebraico, true, true};
        // «Sl 89.12-13.14-15», «Mt 18:1-5.10»: a Catholic list of verses after a «.» or «:» for
        // the comma, where the chapter:verse reading cannot read it.
        if ((marca == u'.' || marca == u':') && m_notacao != Notacao::Protestante) {
            const bool lecionario = m_notacao == Notacao::Catolica || Evidencias::Fora(Evidencia().catolicas, m_pos) > 0;
            candidatas << Candidata{true, !m_salmo ? ModoSalmo::HebraicoMassoretico : lecionario ? ModoSalmo::Lecionario : ModoSalmo::Hebraico,
                                    false, true, true};
        }
    } else if (marca == u',') {
        for (const ModoSalmo modo : situacao.modosCatolicos)
            for (const bool original : numeracoesCatolicas)
                candidatas << Candidata{true, modo, original};
        candidatas << Candidata{false, ModoSalmo::Hebraico};   // a list of chapters
    } else if (m_notacao == Notacao::Catolica) {
        candidatas << Candidata{true, situacao.duplo ? ModoSalmo::HebraicoMassoretico : ModoSalmo::Lecionario,
                                situacao.outraVersificacao};
        if (situacao.outraVersificacao)
            candidatas << Candidata{true, ModoSalmo::Hebraico, false};
    } else {
        // No mark: the notation changes nothing but how a psalm alone, or a chapter the Catholic
        // Bibles number otherwise, is numbered, which the text's evidence decides.
        const bool lecionario = (situacao.soCatolicas || (m_salmo && ContextoGrego())) && !situacao.duplo;
        candidatas << Candidata{false, lecionario ? ModoSalmo::Lecionario : ModoSalmo::Hebraico,
                                situacao.outraVersificacao && situacao.soCatolicas};
        if (situacao.outraVersificacao && situacao.soCatolicas)
            candidatas << Candidata{false, ModoSalmo::Hebraico, false};
    }
    return candidatas;
}

// The order of the readings: one that reads; a list of chapters only when it runs forward; the one
// that reads furthest; then one that names only chapters and verses the open Bible has.
std::tuple<bool, bool, qsizetype, bool, bool> Leitor::ChaveDaLeitura(const Leitura &leitura)
{
    return std::make_tuple(leitura.catolica || leitura.crescente, !leitura.falhou, leitura.fim, !leitura.capituloQueFalta,
                           leitura.faltas.isEmpty());
}

bool Leitor::IgualmenteBoas(const Leitura &a, const Leitura &b)
{
    return !a.falhou && !b.falhou && ChaveDaLeitura(a) == ChaveDaLeitura(b);
}

// The best reading, the likeliest among the equally good ones; and «Êx 20, 21, 22», «Mt 5, 6 e
// 7»: three chapters or more, running forward, in a text that shows no Catholic reference, are a
// list of chapters.
qsizetype Leitor::EscolherLeitura(const QList<Leitura> &leituras, const Situacao &situacao) const
{
    qsizetype escolhida = 0;
    for (qsizetype i = 1; i < leituras.size(); ++i)
        if (ChaveDaLeitura(leituras[i]) > ChaveDaLeitura(leituras[escolhida]))
            escolhida = i;
    if (leituras[escolhida].catolica)
        for (qsizetype i = 0; i < leituras.size(); ++i) {
            const Leitura &lista = leituras[i];
            if (!lista.catolica && IgualmenteBoas(lista, leituras[escolhida]) && lista.crescente && lista.trechos.size() >= 3
                && situacao.catolicas == 0 && m_notacao == Notacao::Automatica)
                escolhida = i;
        }
    return escolhida;
}

// Says how a piece was read where another reading names other verses the Bible has too, and how to
// write the other.
void Leitor::AnotarLeitura(const Leitura &leitura, const QList<Leitura> &leituras, const Livros &livros)
{
    const QString peca = Encurtado(Texto(m_pos, leitura.fim - 1).toString());
    const QString pecaComLivro = Encurtado(Texto(m_inicioReferencia, leitura.fim - 1).toString());
    const QString livroDigitado = Texto(m_inicioReferencia, m_pos - 1).toString().trimmed();
    bool notaSalmo = false;
    for (const Leitura &outra : leituras) {
        if (&outra == &leitura || !IgualmenteBoas(outra, leitura) || outra.trechos == leitura.trechos)
            continue;
        // The Catholic numbering of the other books is said below; the psalms' here.
        if (outra.catolica && leitura.catolica && (outra.original != leitura.original || !m_salmo))
            continue;
        if (leitura.catolica && !outra.catolica && outra.crescente && m_notacao == Notacao::Automatica) {
            QString lista = peca;
            lista.replace(QRegularExpression(u",\\s*"_s), u"; "_s);
            Anotar(u"«%1» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com "
                   "«;» (como em «%2»)."_s.arg(pecaComLivro, livroDigitado + u' ' + lista));
        } else if (!leitura.catolica && outra.catolica) {
            Anotar(u"«%1» foi lida como uma lista de capítulos; para capítulo e versículo, escreva «%2 %3»."_s.arg(
                pecaComLivro, livroDigitado, VersiculosEscritos(outra.trechos)));
        } else if (leitura.catolica && outra.catolica && leitura.salmos == ModoSalmo::Lecionario && !leitura.trechos.isEmpty()) {
            const qint64 digitado = EhNumero(0) ? F()->numero : 0;
            const qint64 naBiblia = leitura.trechos.first().c1;
            Anotar((digitado == naBiblia
                        ? u"«%1» foi lida como no lecionário, com os versículos contados como no texto hebraico, que conta o "
                          "título do salmo; para os versículos como esta Bíblia os numera, escreva «%4»."_s
                        : u"«%1» foi lida como no lecionário: o salmo %2 da numeração grega, que é o %3 desta Bíblia, com os "
                          "versículos contados como no texto hebraico; para o salmo %2 desta Bíblia, escreva «%4»."_s)
                       .arg(pecaComLivro)
                       .arg(digitado)
                       .arg(naBiblia)
                       .arg(NaNotacaoProtestante(pecaComLivro)));
            notaSalmo = true;
            break;
        } else if (leitura.catolica && outra.catolica && leitura.salmos == ModoSalmo::Hebraico) {
            Anotar(u"«%1» foi lida na numeração desta Bíblia, como as outras referências do texto; para o salmo do lecionário "
                   "(numeração grega), escreva os dois números, como em «Sl 50(51),3-4»."_s.arg(pecaComLivro));
            notaSalmo = true;
            break;
        } else if (leitura.catolica && outra.catolica) {
            Anotar(u"«%1» foi lida com o número hebraico do salmo, como as outras referências do texto; para a numeração "
                   "grega do lecionário, escreva os dois números, como em «Sl 22(23),1»."_s.arg(pecaComLivro));
            notaSalmo = true;
            break;
        }
    }
    // Numbered as the Hebrew and Greek texts number it, where that numbering names other verses.
    if (leitura.original && !leitura.trechos.isEmpty()) {
        const bool outraLeitura = std::any_of(leituras.cbegin(), leituras.cend(), [&](const Leitura &outra) {
            return &outra != &leitura && !outra.original && outra.catolica == leitura.catolica && outra.salmos == leitura.salmos
                   && !outra.falhou && outra.trechos != leitura.trechos;
        });
        if (outraLeitura)
            Anotar(u"«%1» foi lida na numeração das Bíblias católicas, a dos textos hebraico e grego: nesta Bíblia é "
                   "«%2 %3»."_s.arg(pecaComLivro, NomeDoLivro(livros.primeiro), VersiculosEscritos(leitura.trechos)));
    }
    if (!leitura.catolica && leitura.salmos == ModoSalmo::HebraicoMassoretico && !m_salmoDuplo)
        Anotar(u"«%1» foi lida com os versículos contados como no texto hebraico, que conta o título do salmo: nesta "
               "Bíblia o salmo não tem esse versículo."_s.arg(pecaComLivro));
    for (const QString &nota : leitura.notas)
        Anotar(nota);
    if (!notaSalmo)
        Anotar(leitura.notaNumeracao);
}

// Verses the Bible lacks: what exists is read and what does not is said; nothing that exists, a
// refusal that says why.
QList<Trecho> Leitor::TrechosQueExistem(const Leitura &leitura, const Livros &livros)
{
    if (leitura.faltas.isEmpty())
        return leitura.trechos;
    const QString peca = Encurtado(Texto(m_inicioReferencia, leitura.fim - 1).toString());
    bool capitulo = false;
    QList<Trecho> existentes;
    // A stretch stays when its first verse exists, or when it runs on into a later chapter.
    for (const Trecho &trecho : leitura.trechos)
        if (trecho.c2 != trecho.c1
            || VersiculosQueFaltam(livros, {Trecho{trecho.versiculos, trecho.c1, trecho.v1, trecho.c1, trecho.v1}}, capitulo)
                   .isEmpty())
            existentes << trecho;
    if (existentes.isEmpty())
        Recusar(u"%1 (em «%2»)."_s.arg(leitura.faltas.first(), peca));
    for (const QString &falta : leitura.faltas)
        Anotar(u"Em «%1»: %2."_s.arg(peca, falta));
    return existentes;
}

// The numbers of a piece, read one way from its start to its end: every reading the piece allows
// is read, and the best one is taken.
QList<Trecho> Leitor::LerCorpoDaPeca(const Livros &livros, bool umCapitulo)
{
    const Situacao situacao = SituacaoDaPeca(livros);
    QList<Leitura> leituras;
    for (const Candidata &candidata : Candidatas(situacao)) {
        const bool algumaBoa = std::any_of(leituras.cbegin(), leituras.cend(), [](const Leitura &l) {
            return !l.falhou && !l.capituloQueFalta && l.faltas.isEmpty() && !l.paraAntes;
        });
        if (candidata.reserva && algumaBoa)
            continue;
        leituras << LerNumeros(livros, umCapitulo, candidata.catolica, candidata.salmos, candidata.original, candidata.ponto);
    }
    // After a chapter and a comma, the Protestant reading is a list of chapters, nothing else
    // («Lc 3, 4.6» is no Lucas 3 and 4:6).
    if (situacao.marca == u',')
        for (Leitura &leitura : leituras)
            if (!leitura.catolica
                && std::any_of(leitura.trechos.cbegin(), leitura.trechos.cend(), [](const Trecho &t) { return t.versiculos; }))
                leitura.crescente = false;

    const Leitura &leitura = leituras[EscolherLeitura(leituras, situacao)];
    if (leitura.falhou) {
        m_pos = leitura.fim;
        throw leitura.recusa;
    }
    AnotarLeitura(leitura, leituras, livros);
    m_pos = leitura.fim;
    m_catolica = leitura.catolica;
    m_marcas = leitura.marcas;
    m_lidaNaPeca = leitura.catolica ? Notacao::Catolica : Notacao::Protestante;
    if (leitura.capituloQueFalta)
        Validar(livros, leitura.trechos);   // says which
    return TrechosQueExistem(leitura, livros);
}

void Leitor::Validar(const Livros &livros, const QList<Trecho> &trechos) const
{
    const int capitulos = livros.Um() ? CapitulosNaBiblia(livros.primeiro) : 0;
    for (const Trecho &trecho : trechos) {
        if (trecho.c1 == 0 || trecho.c2 == 0)
            Recusar(u"Não existe o capítulo 0 (em «%1»)."_s.arg(Peca()));
        if (trecho.versiculos && (trecho.v1 == 0 || trecho.v2 == 0))
            Recusar(u"Não existe o versículo 0 (em «%1»)."_s.arg(Peca()));
        for (const qint64 capitulo : {trecho.c1, trecho.c2}) {
            if (capitulos == 0 || capitulo == FIM || capitulo <= capitulos)
                continue;
            const QString nome = NomeDoLivro(livros.primeiro);
            if (capitulos == 1)
                Recusar(u"%1 tem um só capítulo: não existe o capítulo %2 (em «%3»)."_s.arg(nome).arg(capitulo).arg(Peca()));
            Recusar(u"%1 tem %2 capítulos: não existe o capítulo %3 (em «%4»)."_s.arg(nome).arg(capitulos).arg(capitulo).arg(Peca()));
        }
        const bool invertido = trecho.c2 != FIM
            && (trecho.c2 < trecho.c1
                || (trecho.versiculos && trecho.c2 == trecho.c1 && trecho.v2 != FIM && trecho.v2 < trecho.v1));
        if (invertido)
            Recusar(u"O trecho em «%1» vai do número maior para o menor: escreva primeiro o menor."_s.arg(Peca()));
    }
}

// The verses a piece names that the open Bible lacks, one text each («João 3 tem 36
// versículos»); capituloQueFalta: it names a chapter the Bible lacks.
QStringList Leitor::VersiculosQueFaltam(const Livros &livros, const QList<Trecho> &trechos, bool &capituloQueFalta) const
{
    QStringList faltas;
    if (!livros.Um())
        return faltas;
    const int capitulos = CapitulosNaBiblia(livros.primeiro);
    for (const Trecho &trecho : trechos) {
        for (const qint64 capitulo : {trecho.c1, trecho.c2})
            if (capitulos > 0 && capitulo != FIM && capitulo > capitulos)
                capituloQueFalta = true;
        if (!trecho.versiculos)
            continue;
        const auto conferir = [&](qint64 capitulo, qint64 versiculo) {
            const int ultimo = VersiculosNaBiblia(livros.primeiro, capitulo);
            if (ultimo > 0 && versiculo != FIM && versiculo > ultimo) {
                const QString falta = u"%1 %2 tem %3 versículos"_s.arg(NomeDoLivro(livros.primeiro)).arg(capitulo).arg(ultimo);
                if (!faltas.contains(falta))
                    faltas << falta;
            }
        };
        conferir(trecho.c1, trecho.v1);
        conferir(trecho.c2, trecho.v2);
    }
    return faltas;
}

// «O Salmo 23 (ou, pela numeração da Septuaginta, o Salmo 22)»: a psalm named just after the
// Greek numbering is named in it.
bool Leitor::ContextoGrego() const
{
    for (qsizetype k = -1; k >= -15 && F(k); --k) {
        if (F(k)->tipo == TipoFicha::Quebra || EhSinal(k, u';'))
            return false;
        if (EhPalavra(k, {u"SEPTUAGINTA", u"VULGATA", u"LXX", u"GREGA", u"GREGO", u"SETENTA"}))
            return true;
    }
    return false;
}

} // namespace leitor
