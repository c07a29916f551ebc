// History of the input boxes.
#include "janelas/historico.h"

#include "nucleo/configuracoes.h"
#include "referencia/utilitarios_texto.h"
#include "janelas/janelas_comuns.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// An editable combo box shows its first item as soon as the list stops being empty; the typed
// text (and the change handlers, which would mark the query for rebuilding) must not notice.
void InserirMantendoTexto(QComboBox *combo, int indice, const QString &texto)
{
    const QSignalBlocker bloqueio(combo);
    QLineEdit *editor = combo->lineEdit();
    const QString digitado = editor ? editor->text() : QString();
    const int cursor = editor ? editor->cursorPosition() : 0;
    combo->insertItem(indice, texto);
    if (editor) {
        const QSignalBlocker bloqueioEditor(editor);
        combo->setCurrentIndex(-1);
        editor->setText(digitado);
        editor->setCursorPosition(cursor);
    }
}

void RemoverMantendoTexto(QComboBox *combo, int indice)
{
    const QSignalBlocker bloqueio(combo);
    QLineEdit *editor = combo->lineEdit();
    const QString digitado = editor ? editor->text() : QString();
    combo->removeItem(indice);
    if (editor) {
        const QSignalBlocker bloqueioEditor(editor);
        combo->setCurrentIndex(-1);
        editor->setText(digitado);
    }
}

QString Chave(const char16_t *prefixo, int indice)
{
    return QString::fromUtf16(prefixo) + QString::number(indice);
}

} // namespace

// The last item goes before the duplicate test, so a full list loses it even when the text is
// already there; an existing item keeps its place.
void AdicionarItem(QComboBox *combo, const QString &texto)
{
    const QString aparado = Aparar(texto);
    if (aparado.isEmpty())
        return;
    if (combo->count() - 1 > MAXIMO_ITENS_HISTORICO - 2)
        RemoverMantendoTexto(combo, combo->count() - 1);
    const QString procurado = Maiusculas(aparado);
    for (int i = 0; i < combo->count(); ++i)
        if (Maiusculas(combo->itemText(i)) == procurado)
            return;
    InserirMantendoTexto(combo, 0, aparado);
}

void LerItensRefs(Configuracao &configuracao, QComboBox *referencias, QComboBox *palavras)
{
    const QString secao = QString::fromUtf16(SECAO_PESQUISA);
    for (int i = 0; i < ITENS_GUARDADOS; ++i) {
        const QString referencia = LerConfig(configuracao, secao, Chave(u"REFBIB", i));
        if (!referencia.isEmpty())
            InserirMantendoTexto(referencias, referencias->count(), referencia);
        const QString palavra = LerConfig(configuracao, secao, Chave(u"ENC", i));
        if (!palavra.isEmpty())
            InserirMantendoTexto(palavras, palavras->count(), palavra);
    }
}

void GravarItensRefs(Configuracao &configuracao, QComboBox *referencias, QComboBox *palavras)
{
    const QString secao = QString::fromUtf16(SECAO_PESQUISA);
    for (int i = 0; i < ITENS_GUARDADOS; ++i) {
        GravarConfig(configuracao, secao, Chave(u"REFBIB", i), i < referencias->count() ? referencias->itemText(i) : QString());
        GravarConfig(configuracao, secao, Chave(u"ENC", i), i < palavras->count() ? palavras->itemText(i) : QString());
    }
}

void SelecionarTudo(QWidget *controle)
{
    if (auto *combo = qobject_cast<QComboBox *>(controle)) {
        if (combo->lineEdit())
            combo->lineEdit()->selectAll();
    } else if (auto *editor = qobject_cast<QLineEdit *>(controle)) {
        editor->selectAll();
    }
}
