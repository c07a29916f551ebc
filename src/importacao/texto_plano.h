// Plain verse text out of marked-up text: what the XML readers and the SWORD reader share.
// Notes, titles and the like are dropped; where a dropped note stood between two words a blank
// stays («God<note/>created» is "God created»), before punctuation it does not («coins<note/>?»
// is "coins?"); runs of blanks become one and the ends are trimmed.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

class TextoPlano {
public:
    void AcrescentarTexto(QStringView texto);
    // A line, paragraph or division boundary: words on each side stay apart.
    void MarcarQuebra();
    // A note (or other dropped element) stood here.
    void MarcarOmissao();
    // The text so far, normalised; the accumulator starts over.
    QString Concluir();
    bool Vazio() const { return m_texto.isEmpty(); }

private:
    QString m_texto;
    bool m_quebraPendente = false;
    bool m_omissaoPendente = false;
};

// What to do with an element: OSIS names are compared exactly, Zefania names ignoring case.
enum class TratamentoElemento {
    Manter,     // its text is verse text (w, q, transChange, divineName, hi, seg ...)
    Quebra,     // its text is kept, but it separates words (p, l, lg, lb, div, milestone ...)
    Omitir,     // dropped with everything inside (note, title, speaker, figure ...)
};
TratamentoElemento TratamentoOsis(QStringView nome);
TratamentoElemento TratamentoZefania(QStringView nome);

// Plain text of an OSIS fragment that need not be well formed (a SWORD module's raw entry):
// tags are scanned, not parsed, so an element left open by the verse split does no harm.
QString TextoDeFragmentoOsis(QStringView fragmento);

// The plain text of one raw SWORD module entry in OSIS or plain markup, in UTF-8 or Latin-1
// (the encodings the SWORD reader reads without SWORD's own rendering). Nothing when the entry
// is declared UTF-8 and is not.
std::optional<QString> TextoDeEntradaSword(QByteArrayView bruto, bool osis, bool latin1);
