// The reader's chapters and verses: the numbers after a book, read in the notation of the piece
// in hand (m_catolica), lists, ranges, «ss», parts of a verse, and words for chapter and verse.
#include "referencia/leitor_interno.h"

using namespace Qt::StringLiterals;

namespace leitor {

// Between chapter and verse: ":" and "." the Protestant way, "," the Catholic one, where "." is a
// list of verses. A reference is read one way: the other way's mark is none here.
bool Leitor::SeparadorCapitulo(bool depoisDoCapitulo) const
{
    if (!EhNumero(1))
        return false;
    if (EhSinal(0, u':') || EhSinal(0, u'.'))
        return !m_catolica || (m_pontoCatolico && depoisDoCapitulo);
    return m_catolica && EhSinal(0, u',');
}

// «16a», «11ab», «12bcd»: parts of a verse; the whole verse is given.
void Leitor::PularParteDoVersiculo()
{
    if (PularParteLetra(0))
        ++m_pos;
}

// «s» after a number: it and the next; «ss», «seg.»: to the end.
bool Leitor::LerSeguintes(qint64 &ate, qint64 numero)
{
    if (EhPalavra(0, {u"S"})) {
        ++m_pos;
        PularPonto();
        ate = numero + 1;
        return true;
    }
    if (EhPalavra(0, PALAVRAS_SEGUINTES)) {
        ++m_pos;
        PularPonto();
        ate = FIM;
        return true;
    }
    return false;
}

bool Leitor::ComecaIntervalo() const
{
    return (EhSinal(0, u'-') && EhNumero(Repetidos(u'-')) && !EhData(Repetidos(u'-')))
           || (EhPalavra(0, PALAVRAS_INTERVALO) && EhNumero(1));
}

// «02.10.2025», «08/07/2012»: a date, day, month and year.
bool Leitor::EhData(qsizetype k) const
{
    const auto barra = [this](qsizetype j) { return EhSinal(j, u'.') || TextoFicha(j) == u"/"; };
    return EhNumero(k) && barra(k + 1) && EhNumero(k + 2) && barra(k + 3) && EhNumero(k + 4) && F(k + 4)->numero >= 1000;
}

bool Leitor::EhDataNa(qsizetype i) const
{
    return EhData(i - m_pos);
}

bool Leitor::EhPalavraAntesDeNumero(qsizetype k, Lista lista) const
{
    if (!EhPalavra(k, lista))
        return false;
    const qsizetype numero = EhSinal(k + 1, u'.') ? k + 2 : k + 1;
    return EhNumero(numero) || (EhPalavra(numero, {u"DE"}) && EhNumero(numero + 1));   // «v. de 1 a 7»
}

bool Leitor::ComecaElemento(qsizetype k) const
{
    return EhNumero(k) || EhPalavraAntesDeNumero(k, PALAVRAS_CAPITULO) || EhPalavraAntesDeNumero(k, PALAVRAS_VERSICULO);
}

// «Salmo 121/122»: a psalm by both numberings, the Greek and the Hebrew one, parted by a slash.
bool Leitor::SalmoComBarra(qsizetype k, qint64 numero) const
{
    return TextoFicha(k) == u"/" && F(k)->colada && EhNumero(k + 1) && F(k + 1)->colada && !F(k + 1)->porExtenso
           && qAbs(F(k + 1)->numero - numero) == 1;
}

// «Ez 40: 3, um junco», «Jo 3:16 e dois outros»: in running text a number written out after the
// numbers of a reference (but a psalm's) is a word of the sentence.
bool Leitor::NumeroPorExtensoNoTexto(qsizetype k) const
{
    return m_varrendo && EhNumero(k) && F(k)->porExtenso && !m_salmo;
}

// One item of a list: a chapter, a chapter and its verses, a verse of the chapter in hand,
// each perhaps a range, with «s», «ss» or a part letter after it.
// itemDeLista: it follows a «.» of a Catholic verse list («Jo 20,19.21.22»), so it is a verse.
void Leitor::LerElemento(QList<Trecho> &trechos, Modo &modo, qint64 &capitulo, bool umCapitulo, bool itemDeLista)
{
    bool forcaCapitulo = false;
    bool forcaVersiculo = false;
    if (EhPalavraAntesDeNumero(0, PALAVRAS_CAPITULO)) {
        ++m_pos;
        PularPonto();
        forcaCapitulo = true;
    } else if (EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO)) {
        // «Sl 23, v. 4»: the chapter just read is where the verses are.
        if (modo == Modo::Capitulos && !trechos.isEmpty() && !trechos.last().versiculos
            && trechos.last().c1 == trechos.last().c2 && trechos.last().c2 != FIM) {
            capitulo = trechos.takeLast().c1;
        } else if (umCapitulo) {
            capitulo = m_capituloUnico;
        } else if (modo != Modo::Versiculos) {
            NaoEntendi();
        }
        ++m_pos;
        PularPonto();
        if (EhPalavra(0, {u"DE"}) && EhNumero(1))
            ++m_pos;   // «v. de 1 a 7»
        forcaVersiculo = true;
        modo = Modo::Versiculos;
    }
    qint64 numero = ExigirNumero();
    // «Sl 102(103)», «Sl 23(22),1»: a psalm by both numberings, the Greek and Latin one beside the
    // Hebrew one. The Hebrew number, the one this Bible uses, is never the smaller.
    if (m_salmo && !forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos) && m_notacao != Notacao::Protestante
        && EhSinal(0, u'(') && EhNumero(1) && EhSinal(2, u')') && qAbs(F(1)->numero - numero) <= 2) {
        numero = qMax(numero, F(1)->numero);
        m_pos += 3;
        m_salmoDuplo = true;
    } else if (m_salmo && !forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos) && m_notacao != Notacao::Protestante
               && SalmoComBarra(0, numero)) {
        numero = qMax(numero, F(1)->numero);   // «Salmo 121/122»
        m_pos += 2;
        m_salmoDuplo = true;
    }
    // «Lucas, 2º, 1 ao 7»: a chapter as an ordinal, its verses after it.
    bool capituloOrdinal = false;
    if (!forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos) && F() && F()->tipo == TipoFicha::Ordinal) {
        ++m_pos;
        PularPonto();
        capituloOrdinal = true;
    }
    Trecho trecho;
    // «Sl 22 (23) 1-3a»: after the psalm's two numbers, the verses without a mark.
    const bool versiculosDoDuplo = m_salmoDuplo && EhNumero(0) && EhSinal(-1, u')');
    if (versiculosDoDuplo) {
        capitulo = numero;
        trecho = Versiculo(numero, ExigirNumero());
        modo = Modo::Versiculos;
    } else if (!forcaVersiculo && !capituloOrdinal && SeparadorCapitulo(!itemDeLista)) {
        MarcarSeparador(F()->sinal);
        ++m_pos;
        capitulo = numero;
        trecho = Versiculo(numero, ExigirNumero());
        modo = Modo::Versiculos;
    } else if (capituloOrdinal && ((EhSinal(0, u',') && EhNumero(1)) || (EhNumero(0) && !F()->porExtenso))) {
        if (EhSinal(0, u','))
            ++m_pos;   // «Lucas, 2º, 1 ao 7»; «Mateus, 1º 1 ao 17»
        capitulo = numero;
        trecho = Versiculo(numero, ExigirNumero());
        modo = Modo::Versiculos;
    } else if (!forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos)
               && (EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO)
                   || ((EhSinal(0, u',') || (EhSinal(0, u'.') && forcaCapitulo)) && EhPalavraAntesDeNumero(1, PALAVRAS_VERSICULO)))) {
        // «João capítulo 3 versículo 16», «Sl 23 vv. 1-4», «Salmo 23, versículo 4», «cap. V. v. 3».
        if (EhSinal(0, u',') || EhSinal(0, u'.'))
            ++m_pos;
        ++m_pos;
        PularPonto();
        if (EhPalavra(0, {u"DE"}) && EhNumero(1))
            ++m_pos;
        capitulo = numero;
        trecho = Versiculo(numero, ExigirNumero());
        modo = Modo::Versiculos;
    } else if (forcaVersiculo || (modo == Modo::Versiculos && !forcaCapitulo)) {
        trecho = Versiculo(capitulo, numero);
    } else if (umCapitulo && !forcaCapitulo) {
        capitulo = m_capituloUnico;
        modo = Modo::Versiculos;
        trecho = Versiculo(capitulo, numero);
    } else {
        capitulo = numero;
        modo = Modo::Capitulos;
        trecho = Capitulos(numero);
    }

    if (trecho.versiculos)
        PularParteDoVersiculo();
    qint64 &fim = trecho.versiculos ? trecho.v2 : trecho.c2;
    if (LerSeguintes(fim, fim)) {
        trechos.append(trecho);
        return;
    }
    // «1 Sm 30 - 2 Sm 1»: the number after the dash begins a book, not the end of a range.
    if (ComecaIntervalo() && !ComecaLivro(EhSinal(0, u'-') ? Repetidos(u'-') : 1)) {
        m_pos += EhSinal(0, u'-') ? Repetidos(u'-') : 1;
        const qint64 ate = ExigirNumero();
        if (SeparadorCapitulo(false)) {
            // Across chapters: «Jo 3:36-4:2», «Gn 1-2:3», «Is 52,13–53,12».
            MarcarSeparador(F()->sinal);
            ++m_pos;
            if (!trecho.versiculos) {
                trecho.versiculos = true;
                trecho.v1 = 1;
            }
            trecho.c2 = ate;
            trecho.v2 = ExigirNumero();
            capitulo = ate;
            modo = Modo::Versiculos;
        } else if (!trecho.versiculos) {
            trecho.c2 = ate;
            capitulo = ate;
        } else {
            trecho.v2 = ate;
        }
        if (trecho.versiculos)
            PularParteDoVersiculo();
        // «vv. 12-13-14»: a range written out number by number.
        qint64 &fim = trecho.versiculos ? trecho.v2 : trecho.c2;
        while (EhSinal(0, u'-') && EhNumero(1) && !F(1)->porExtenso && fim != FIM && F(1)->numero == fim + 1
               && !EhSinal(2, u':') && !(EhSinal(2, u',') && m_catolica && EhNumero(3))) {
            fim = F(1)->numero;
            m_pos += 2;
        }
    }
    trechos.append(trecho);
}

// A number, or a range, and then the end of the piece: «13 1-8», «13 1-8.».
bool Leitor::NumerosAteOFim() const
{
    qsizetype k = 1;
    if ((EhSinal(k, u'-') || EhPalavra(k, PALAVRAS_INTERVALO)) && EhNumero(k + 1))
        k += 2;
    if (PularParteLetra(k))
        ++k;
    if (!F(k) || EhSeparadorPecas(k) || EhSinal(k, u')'))
        return true;
    return (EhSinal(k, u'.') || EhSinal(k, u',')) && (!F(k + 1) || EhSeparadorPecas(k + 1) || EhPalavra(k + 1));
}

// The numbers after a book, up to what ends the piece. Read in the notation of the piece
// (m_catolica): the Catholic one lists verses with «.» and no «,» after them.
QList<Trecho> Leitor::LerCorpo(bool umCapitulo)
{
    QList<Trecho> trechos;
    if (!ComecaElemento(0))
        return trechos;
    // «versículo 8 de Marcos 16»: the chapter came after the book.
    Modo modo = m_capituloDado > 0 ? Modo::Versiculos : Modo::Capitulos;
    qint64 capitulo = m_capituloDado;
    LerElemento(trechos, modo, capitulo, umCapitulo);
    while (true) {
        bool itemDeLista = false;
        bool opcional = false;
        bool refrao = false;
        // A line that wraps inside the list, «vv. 16⏎e 17»; a psalm's refrain on a line of its own.
        qsizetype quebras = 0;
        while (F(quebras) && F(quebras)->tipo == TipoFicha::Quebra)
            ++quebras;
        if (quebras == 1 && EhPalavra(1, PALAVRAS_E) && EhNumero(2) && !F(2)->porExtenso)
            ++m_pos;
        else if (quebras > 0 && m_salmo && modo == Modo::Versiculos && EhSinal(quebras, u'(') && EhPalavra(quebras + 1, {u"R", u"REFRAO"}))
            m_pos += quebras;
        const qsizetype virgulas = Repetidos(u',');
        if (m_catolica && EhSinal(0, u'.') && modo == Modo::Versiculos && EhNumero(1)) {
            ++m_pos;   // «Ex 3,1-8.13-15»
            itemDeLista = true;
        } else if (modo == Modo::Versiculos && EhSinal(virgulas, u'(') && EhNumero(virgulas + 1)) {
            m_pos += virgulas + 1;   // verses that may be read too: «Sl 80:1-7, (17-19)», «Is 9:1-4 [5-7]»
            opcional = true;
        } else if (EhSinal(0, u'(') && EhPalavra(1, {u"R", u"REFRAO"}) && m_salmo) {
            // A psalm's refrain, one of its verses: «Sl 22,1-3 (R. 1)», «(R/. 2a)», «(R.30)».
            qsizetype k = 2;
            while (EhSinal(k, u'.') || EhSinal(k, u':') || TextoFicha(k) == u"/")
                ++k;
            if (!EhNumero(k))
                break;
            if (modo != Modo::Versiculos) {
                // Of a whole psalm, the refrain adds nothing.
                while (F() && !EhSinal(0, u')') && !EhSeparadorPecas(0))
                    ++m_pos;
                if (EhSinal(0, u')'))
                    ++m_pos;
                continue;
            }
            m_pos += k;
            itemDeLista = true;
            opcional = true;
            refrao = true;
        } else if (modo == Modo::Capitulos && trechos.size() == 1 && !trechos.first().versiculos
                   && trechos.first().c1 == trechos.first().c2 && trechos.first().c1 != FIM && EhNumero(0) && !F()->porExtenso
                   && !F()->colada && NumerosAteOFim()) {
            // «1ª Cor 13 1-8»: a chapter and, after a blank, the verses, with nothing after them.
            capitulo = trechos.takeFirst().c1;
            modo = Modo::Versiculos;
            Anotar(u"Em «%1», o número depois do capítulo %2 foi lido como versículo."_s.arg(
                Encurtado(Texto(m_inicioPeca, m_pos + (EhNumero(2) ? 2 : 0)).toString()))
                       .arg(capitulo));
        } else if (modo == Modo::Capitulos && EhSinal(0, u'(') && EhPalavraAntesDeNumero(1, PALAVRAS_VERSICULO)) {
            ++m_pos;   // «Sl 23 (v. 4)», «Sl 23 (vv. 1-4)»: the verses of the chapter just read
            opcional = true;
        } else if (!EhNumero(0) && ComecaElemento(0)) {
            // «Mt 3:4 cap. 6», «Êx 1:1 vv. 3»: the word says what the number is.
        } else if (EhSinal(0, u',') && (!m_catolica || modo == Modo::Capitulos) && ComecaElemento(Repetidos(u','))
                   && !ComecaLivro(Repetidos(u',')) && !NumeroPorExtensoNoTexto(Repetidos(u','))) {
            m_pos += Repetidos(u',');   // «Jo 3:16,,17» is a slip for «Jo 3:16,17»
        } else if (EhSinal(0, u',') && m_catolica && modo == Modo::Versiculos && EhNumero(1) && !F(1)->porExtenso && F(1)->colada
                   && !trechos.isEmpty() && trechos.last().versiculos && trechos.last().v2 != FIM
                   && F(1)->numero > trechos.last().v2 && !EhSinal(2, u',') && !EhSinal(2, u'-') && !EhSinal(2, u'.')
                   && !EhSinal(2, u'(')) {
            ++m_pos;   // «2 Tm 3,16,17»: one more verse after a comma, as in Protestant writing
        } else if (EhSinal(0, u',') && !m_catolica && EhPalavra(1, PALAVRAS_E) && EhNumero(2) && !F(2)->porExtenso
                   && EhSinal(3, u':') && EhNumero(4)) {
            m_pos += 2;   // «Rom. 1: 32, e 2: 1»: another chapter and verse of the same book
        } else if (EhPalavra(0, {u"E"}) && EhPalavra(1, PALAVRAS_SEGUINTES)) {
            m_pos += 2;
            PularPonto();
            Trecho &ultimo = trechos.last();
            (ultimo.versiculos ? ultimo.v2 : ultimo.c2) = FIM;
            continue;
        } else if (EhPalavra(0, PALAVRAS_E) && ComecaElemento(1) && !ComecaLivro(1) && !NumeroPorExtensoNoTexto(1)) {
            ++m_pos;   // «Sl 23:1 e 4» is verse 4 of the same psalm; «Sl 23 e 24» two psalms
        } else {
            break;
        }
        const auto lerRefrao = [&] {
            const qsizetype antes = trechos.size();
            LerElemento(trechos, modo, capitulo, umCapitulo, true);
            // A refrain that is one of the verses read is not repeated.
            if (trechos.size() != antes + 1 || !trechos.last().versiculos || trechos.last().c1 != trechos.last().c2)
                return;
            const Trecho novo = trechos.last();
            for (qsizetype i = 0; i < antes; ++i) {
                const Trecho &t = trechos[i];
                if (t.versiculos && t.c1 == novo.c1 && t.c2 == novo.c1 && t.v1 <= novo.v1 && (t.v2 == FIM || (novo.v2 != FIM && t.v2 >= novo.v2))) {
                    trechos.removeLast();
                    return;
                }
            }
        };
        if (refrao) {
            lerRefrao();
            // «(R. 12b ou 22)»: either verse may be sung.
            while ((EhPalavra(0, {u"OU"}) || EhPalavra(0, PALAVRAS_E) || EhSinal(0, u',')) && EhNumero(1)) {
                ++m_pos;
                lerRefrao();
            }
            // «(R. 8a ou Salmo 36, 39a)»: the other refrain is a reference of its own.
            if (EhPalavra(0, PALAVRAS_E) && ComecaLivro(1))
                break;
        } else {
            LerElemento(trechos, modo, capitulo, umCapitulo, itemDeLista);
        }
        if (opcional) {
            if (!EhSinal(0, u')'))
                NaoEntendi();
            ++m_pos;
        }
    }
    return trechos;
}

} // namespace leitor
