// What the result text carries besides its letters, for a paste elsewhere: the ranges that were
// coloured or made bold, kept in positions of the plain text, and the clipboard data that offers
// the plain text (unchanged) beside an HTML version with those colours, which a word processor or
// a mail program keeps on paste. The HTML is written only when another program asks for it, so a
// copy costs nothing more than before.
#pragma once

#include <QColor>
#include <QList>
#include <QMimeData>
#include <QString>

#include <optional>

#include <functional>
#include <memory>
#include <vector>

struct MarcaResultado {
    qsizetype Inicio = 0;   // positions in the plain text (CR LF counts as two)
    qsizetype Fim = 0;
    QColor Cor;             // invalid: the colour was not set
    int Negrito = -1;       // -1 not set, 0 normal, 1 bold
    bool Sobrescrito = false;
};

// What the HTML of a paste says besides the marks: the translation the result came from, as a
// heading, and where the references and verse numbers are (bold, and superscript numbers in the
// styles that number each verse). Worked out only when a paste asks for HTML, then kept.
class EstruturaResultado {
public:
    QString Titulo;   // "" for no heading
    // Bold and superscript ranges in positions of the plain text.
    std::function<QList<MarcaResultado>()> Calcular;
    const QList<MarcaResultado> &Marcas() const;

private:
    mutable std::optional<QList<MarcaResultado>> m_marcas;
};

// The marks of one result text, in the order they were made (a later mark wins where two meet).
// A new text starts a new set, so clipboard data made from an older text keeps its own.
class MarcasResultado {
public:
    void Acrescentar(const MarcaResultado &marca);
    // The text in [inicio, fim) was replaced by `tamanho` characters: marks after it move, marks
    // that touched it are cut to what is left of them.
    void Ajustar(qsizetype inicio, qsizetype fim, qsizetype tamanho);
    qsizetype Quantidade() const { return m_marcas.size(); }

    // HTML for the piece of the text that starts at `deslocamento` in the whole text: letters
    // escaped, line breaks as <br>, blanks kept, marked runs in <span> with colour and weight.
    // With a structure, its heading comes first and its ranges are bold or superscript too (the
    // marks made on the text win over them where both set the weight).
    QString Html(const QString &trecho, qsizetype deslocamento, const EstruturaResultado *estrutura = nullptr) const;

private:
    QList<MarcaResultado> m_marcas;
};

// Clipboard data for a piece of the result: text/plain exactly as given, text/html on request.
class DadosResultado : public QMimeData {
    Q_OBJECT
public:
    DadosResultado(const QString &texto, std::shared_ptr<const MarcasResultado> marcas, qsizetype deslocamento = 0,
                   std::shared_ptr<const EstruturaResultado> estrutura = nullptr);

    QStringList formats() const override;
    bool hasFormat(const QString &tipo) const override;

protected:
    QVariant retrieveData(const QString &tipo, QMetaType tipoPedido) const override;

private:
    std::shared_ptr<const MarcasResultado> m_marcas;
    qsizetype m_deslocamento;
    std::shared_ptr<const EstruturaResultado> m_estrutura;
};
