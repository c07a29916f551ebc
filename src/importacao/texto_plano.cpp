// Plain text accumulator and the element rules of the XML readers.
#include "importacao/texto_plano.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// A dropped note between these two characters leaves a blank: «Deus<note/>criou», «fim.<note/>E».
bool PedeBrancoDepois(QChar anterior)
{
    if (anterior.isLetterOrNumber())
        return true;
    // After a letter or digit, closing punctuation, a closing quote, or other punctuation such as
    // «.», «,» or «;», a dropped note may leave a blank.
    switch (anterior.category()) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;   // «(», «“», «-»: the note sat inside a word or an opening
    }
}

// The character after the note must be a letter, a digit, an opening bracket or an opening quote.
// «?» is none of these, so «coins<note/>?» stays "coins?".
bool PedeBrancoAntes(QChar proximo)
{
    return proximo.isLetterOrNumber() || proximo.category() == QChar::Punctuation_Open
        || proximo.category() == QChar::Punctuation_InitialQuote;
}

// Case-insensitive match against each name in the list, so "note", "Note" and "NOTE" are all the
// same.
bool NomeEm(QStringView nome, std::initializer_list<QStringView> nomes)
{
    for (QStringView n : nomes)
        if (nome.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Whitespace is never copied. It only sets a pending break, and one blank is written before the
// next visible character, and only if some text already exists. Leading blanks are therefore lost,
// runs collapse to one, and trailing blanks are never written. For example, "  a \n b " gives "a
// b".
void TextoPlano::AcrescentarTexto(QStringView texto)
{
    for (QChar c : texto) {
        if (c.isSpace()) {
            m_quebraPendente = true;
            continue;
        }
        if (!m_texto.isEmpty()) {
            const QChar anterior = m_texto.back();
            // A break always yields a blank. An omission yields one only when both neighbours ask
            // for it. "Deus"+note+"criou" gets a blank because «s» and «c» are letters.
            // «fim.»+note+«E» also gets one: «.» is Punctuation_Other and «E» is a letter.
            if (m_quebraPendente || (m_omissaoPendente && PedeBrancoDepois(anterior) && PedeBrancoAntes(c)))
                m_texto.append(u' ');
        }
        // Both flags are cleared by any visible character. An omission that ended up with no
        // blank, for example before «?», does not carry over to a later character.
        m_quebraPendente = false;
        m_omissaoPendente = false;
        m_texto.append(c);
    }
}

void TextoPlano::MarcarQuebra()
{
    m_quebraPendente = true;
}

void TextoPlano::MarcarOmissao()
{
    m_omissaoPendente = true;
}

QString TextoPlano::Concluir()
{
    // Moves the text out, then clears the member so it is definitely empty. Both flags are reset,
    // so the next verse starts with no pending blank.
    QString texto = std::move(m_texto);
    m_texto.clear();
    m_quebraPendente = false;
    m_omissaoPendente = false;
    return texto;
}

TratamentoElemento TratamentoOsis(QStringView nome)
{
    // Called for every tag of a whole Bible: «w» first, and no comparison for most names.
    if (nome.isEmpty())
        return TratamentoElemento::Manter;
    // Among one-letter names, only p and l are breaks. w, q and any other single letter keep their
    // text.
    if (nome.size() == 1) {
        const char16_t c = nome[0].unicode();
        return c == u'p' || c == u'l' ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    }
    // Switching on the first character means most names are never compared. The comparisons are
    // case-sensitive, so "Note" is kept as verse text.
    switch (nome[0].unicode()) {
    case u'n': return nome == u"note" ? TratamentoElemento::Omitir : TratamentoElemento::Manter;
    case u't':
        if (nome == u"title")
            return TratamentoElemento::Omitir;
        return nome == u"table" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'h': return nome == u"head" ? TratamentoElemento::Omitir : TratamentoElemento::Manter;
    case u's': return nome == u"speaker" ? TratamentoElemento::Omitir : TratamentoElemento::Manter;
    case u'f': return nome == u"figure" ? TratamentoElemento::Omitir : TratamentoElemento::Manter;
    case u'r':
        if (nome == u"rdg")
            return TratamentoElemento::Omitir;
        return nome == u"row" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'c':
        if (nome == u"catchWord")
            return TratamentoElemento::Omitir;
        return nome == u"chapter" || nome == u"cell" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'l': return nome == u"lg" || nome == u"lb" || nome == u"list" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'd': return nome == u"div" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'v': return nome == u"verse" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'm': return nome == u"milestone" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    case u'i': return nome == u"item" ? TratamentoElemento::Quebra : TratamentoElemento::Manter;
    default: return TratamentoElemento::Manter;
    }
}

TratamentoElemento TratamentoZefania(QStringView nome)
{
    // Zefania names are matched regardless of case, first against the dropped elements and then
    // against the breaks. Any other name is kept.
    if (NomeEm(nome, {u"NOTE", u"XREF", u"CAPTION", u"REMARK", u"MEDIA", u"PROLOG"}))
        return TratamentoElemento::Omitir;
    if (NomeEm(nome, {u"BR", u"DIV", u"VERS", u"CHAPTER"}))
        return TratamentoElemento::Quebra;
    return TratamentoElemento::Manter;
}

namespace {

// «&amp;» «&#233;» «&#xE9;»: the character, or the text as it stands when it is no entity.
qsizetype AcrescentarEntidade(QStringView fragmento, qsizetype inicio, TextoPlano &texto)
{
    // An entity must end in «;» within ten characters. Otherwise only the «&» is written as text,
    // and scanning resumes just after it, so "AT&T" keeps its «&».
    const qsizetype fim = fragmento.indexOf(u';', inicio);
    if (fim < 0 || fim - inicio > 10) {
        texto.AcrescentarTexto(fragmento.mid(inicio, 1));
        return inicio + 1;
    }
    const QStringView nome = fragmento.mid(inicio + 1, fim - inicio - 1);
    QString caractere;
    if (nome == u"amp")
        caractere = u"&"_s;
    else if (nome == u"lt")
        caractere = u"<"_s;
    else if (nome == u"gt")
        caractere = u">"_s;
    else if (nome == u"quot")
        caractere = u"\""_s;
    else if (nome == u"apos")
        caractere = u"'"_s;
    else if (nome.startsWith(u'#')) {
        bool ok = false;
        // "#xE9" or "#XE9" is read as hex and "#233" as decimal. toUInt fails on an empty or
        // non-numeric remainder, which leaves caractere empty.
        const uint codigo = nome.startsWith(u"#x") || nome.startsWith(u"#X") ? nome.mid(2).toUInt(&ok, 16)
                                                                            : nome.mid(1).toUInt(&ok, 10);
        // Code 0 and values above the last Unicode code point are rejected, and the reference is
        // then kept as literal text.
        if (ok && codigo > 0 && codigo <= 0x10FFFF) {
            const char32_t ponto = codigo;
            caractere = QString::fromUcs4(&ponto, 1);
        }
    }
    // Unknown names such as «&nbsp;» are not decoded. The «&» is written, and "nbsp;" is read as
    // plain text on the next pass.
    if (caractere.isEmpty()) {
        texto.AcrescentarTexto(fragmento.mid(inicio, 1));
        return inicio + 1;
    }
    texto.AcrescentarTexto(caractere);
    // Resumes just after the «;» of the decoded entity.
    return fim + 1;
}

} // namespace

QString TextoDeFragmentoOsis(QStringView fragmento)
{
    TextoPlano texto;
    // A view into the fragment itself, so it stays valid while the fragment is scanned.
    QStringView omitido;        // name of the element being dropped
    int profundidadeOmitida = 0;
    qsizetype i = 0;
    const qsizetype total = fragmento.size();
    while (i < total) {
        const QChar c = fragmento[i];
        // Entities are decoded only outside dropped elements.
        if (c == u'&' && profundidadeOmitida == 0) {
            i = AcrescentarEntidade(fragmento, i, texto);
            continue;
        }
        if (c != u'<') {
            // Always at least one character on: an «&» inside a dropped element is dropped with
            // the rest of its text (the entity branch above only reads one outside of them).
            qsizetype fim = i + 1;
            while (fim < total && fragmento[fim] != u'<' && fragmento[fim] != u'&')
                ++fim;
            if (profundidadeOmitida == 0)
                texto.AcrescentarTexto(fragmento.mid(i, fim - i));
            i = fim;
            continue;
        }
        // A comment is skipped whole. A comment with no «-->» swallows the rest of the fragment.
        if (fragmento.mid(i).startsWith(u"<!--")) {
            const qsizetype fim = fragmento.indexOf(u"-->", i);
            i = fim < 0 ? total : fim + 3;
            continue;
        }
        const qsizetype fim = fragmento.indexOf(u'>', i);
        if (fim < 0)
            break;   // a tag cut off at the end of the entry
        QStringView etiqueta = fragmento.mid(i + 1, fim - i - 1).trimmed();
        i = fim + 1;
        // Processing instructions («<?…?>») and declarations («<!…>») have no effect on the text.
        if (etiqueta.startsWith(u'?') || etiqueta.startsWith(u'!'))
            continue;
        const bool fechamento = etiqueta.startsWith(u'/');
        // «<note/>» is empty, «</note>» is a closing tag, and «<note n="a">» is neither.
        const bool vazio = etiqueta.endsWith(u'/');
        if (fechamento)
            etiqueta = etiqueta.mid(1);
        qsizetype fimNome = 0;
        while (fimNome < etiqueta.size() && !etiqueta[fimNome].isSpace() && etiqueta[fimNome] != u'/')
            ++fimNome;
        QStringView nome = etiqueta.left(fimNome);
        // A namespace prefix is dropped, so "osis:note" is handled as "note".
        if (const qsizetype prefixo = nome.indexOf(u':'); prefixo >= 0)
            nome = nome.mid(prefixo + 1);

        // Inside a dropped element, only tags with the same name change the depth. For nested
        // notes the depth goes 1, 2, 1, 0. Breaks inside are ignored. When the depth returns to 0,
        // the omission is marked so a blank can be decided.
        if (profundidadeOmitida > 0) {
            if (nome == omitido && !vazio)
                profundidadeOmitida += fechamento ? -1 : 1;
            if (profundidadeOmitida == 0)
                texto.MarcarOmissao();
            continue;
        }
        switch (TratamentoOsis(nome)) {
        case TratamentoElemento::Omitir:
            // An opening tag starts the skipping. An empty tag, or a closing tag with no opening
            // tag in the fragment, only marks the omission.
            if (!fechamento && !vazio) {
                omitido = nome;
                profundidadeOmitida = 1;
            } else {
                texto.MarcarOmissao();
            }
            break;
        case TratamentoElemento::Quebra:
            texto.MarcarQuebra();
            break;
        case TratamentoElemento::Manter:
            break;
        }
    }
    return texto.Concluir();
}

// Latin-1 decoding never fails. Invalid UTF-8 makes the result empty. Entries that are not OSIS go
// through TextoPlano, which only collapses and trims blanks and removes no tags.
std::optional<QString> TextoDeEntradaSword(QByteArrayView bruto, bool osis, bool latin1)
{
    QString texto;
    if (latin1) {
        texto = QString::fromLatin1(bruto);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texto = utf8.decode(bruto);
        if (utf8.hasError())
            return std::nullopt;
    }
    if (osis)
        return TextoDeFragmentoOsis(texto);
    TextoPlano plano;
    plano.AcrescentarTexto(texto);
    return plano.Concluir();
}
