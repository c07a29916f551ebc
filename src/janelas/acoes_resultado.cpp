// Actions of the result text.
#include "janelas/acoes_resultado.h"

#include "janelas/tabela_paralela.h"

#include "nucleo/configuracoes.h"
#include "nucleo/opcoes.h"
#include "janelas/controle_resultado_qt.h"
#include "janelas/janelas_comuns.h"
#include "janelas/localizar_texto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Key, in the result-view section, that holds the zoom as a number of steps from the normal size.
const QString CHAVE_ZOOM = u"ZOOM"_s;

QString Secao()
{
    return QString::fromUtf16(SECAO_VISUALIZATEXTO);
}

QString DialogoSalvar(QWidget *dono, const QString &proposto)
{
    // The suffix is added only when the chosen name has none. "Gen 1" becomes "Gen 1.txt", and
    // "notas.md" stays as it is.
    QString caminho = QFileDialog::getSaveFileName(dono, u"Salvar o Resultado"_s, proposto, u"Texto (*.txt);;Todos (*)"_s);
    if (!caminho.isEmpty() && QFileInfo(caminho).suffix().isEmpty())
        caminho += u".txt"_s;
    return caminho;
}

bool DialogoImprimir(QPrinter &impressora, QWidget *dono)
{
    QPrintDialog dialogo(&impressora, dono);
    dialogo.setWindowTitle(u"Imprimir o Resultado"_s);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace

QString NomeArquivoResultado(const QString &referencia)
{
    QString nome;
    for (const QChar c : referencia) {
        if (c == u':')
            nome += u'-';
        else if (c.isSpace())
            nome += u' ';
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"\\/*?\"<>|").contains(c))
            nome += u'_';
        else
            nome += c;
    }
    // Collapses runs of blanks into one and trims both ends.
    nome = nome.simplified();
    // A name of dots only would be the folder itself or its parent; dots and blanks at the end
    // are lost on some systems.
    while (nome.endsWith(u'.') || nome.endsWith(u' '))
        nome.chop(1);
    // The limit counts UTF-16 units. If the cut falls after a high surrogate, that surrogate is
    // dropped so no half pair remains.
    constexpr qsizetype MAXIMO = 120;   // well within any system's limit, in UTF-8 too
    if (nome.size() > MAXIMO) {
        nome.truncate(MAXIMO);
        if (nome.back().isHighSurrogate())
            nome.chop(1);
        nome = nome.trimmed();
    }
    // A reference that leaves nothing, such as "" or "...", gives "Resultado.txt".
    return nome.isEmpty() ? u"Resultado.txt"_s : nome + u".txt"_s;
}

QString PastaDocumentos()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the system reports no documents folder, the home folder is used instead.
    return pasta.isEmpty() ? QDir::homePath() : pasta;
}

// EscolherArquivo and EscolherImpressora are replaceable function members. Salvar and Imprimir do
// nothing when the one they need is empty or gives no choice.
AcoesResultado::AcoesResultado(QWidget &janela, QPlainTextEdit &texto, ControleResultadoQt &controle,
                               Configuracao &configuracao)
    : QObject(&janela),
      EscolherArquivo([this](QWidget *dono) { return DialogoSalvar(dono, CaminhoProposto()); }),
      EscolherImpressora(DialogoImprimir),
      m_janela(janela),
      m_texto(texto),
      m_controle(controle),
      m_configuracao(configuracao)
{
    Copiar = CriarAcao(u"&Copiar"_s, QKeySequence::keyBindings(QKeySequence::Copy));
    SelecionarTudo = CriarAcao(u"Selecionar &Tudo"_s, QKeySequence::keyBindings(QKeySequence::SelectAll));
    SalvarComo = CriarAcao(u"&Salvar como Texto..."_s, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    ImprimirTexto = CriarAcao(u"&Imprimir..."_s, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    Aumentar = CriarAcao(u"&Aumentar Letra"_s, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Diminuir = CriarAcao(u"&Diminuir Letra"_s, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    TamanhoNormal = CriarAcao(u"Letra &Normal"_s, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    LocalizarTexto = CriarAcao(u"&Localizar..."_s, {QKeySequence(Qt::CTRL | Qt::Key_F)});
    LocalizarProxima = CriarAcao(u"Localizar &Próxima"_s, {QKeySequence(Qt::Key_F3)});

    // With a parallel result, the clipboard gets the table's data from DadosParalelo. Otherwise
    // the widget copies its own selection.
    connect(Copiar, &QAction::triggered, this, [this] {
        if (const ResultadoParalelo *paralelo = Paralelo ? Paralelo() : nullptr)
            QApplication::clipboard()->setMimeData(DadosParalelo(*paralelo), QClipboard::Clipboard);
        else
            m_texto.copy();
    });
    connect(SelecionarTudo, &QAction::triggered, &m_texto, &QPlainTextEdit::selectAll);
    connect(SalvarComo, &QAction::triggered, this, &AcoesResultado::Salvar);
    connect(ImprimirTexto, &QAction::triggered, this, &AcoesResultado::Imprimir);
    connect(Aumentar, &QAction::triggered, this, [this] { DefinirZoom(m_zoom + 1); });
    connect(Diminuir, &QAction::triggered, this, [this] { DefinirZoom(m_zoom - 1); });
    connect(TamanhoNormal, &QAction::triggered, this, [this] { DefinirZoom(0); });
    connect(LocalizarTexto, &QAction::triggered, this, &AcoesResultado::PerguntarLocalizar);
    // F3 with nothing searched yet asks for the text. Otherwise it searches again and beeps when
    // there is no match.
    connect(LocalizarProxima, &QAction::triggered, this, [this] {
        if (m_procurado.isEmpty())
            PerguntarLocalizar();
        else if (!Localizar(m_procurado))
            QApplication::beep();
    });
    // Copiar follows whether the text has a selection. It starts disabled because nothing is
    // selected yet.
    connect(&m_texto, &QPlainTextEdit::copyAvailable, Copiar, &QAction::setEnabled);
    Copiar->setEnabled(false);

    m_texto.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_texto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &onde) { MostrarMenu(m_texto, onde); });
    // The filter goes on the viewport because the viewport, not the editor, receives wheel events.
    m_texto.viewport()->installEventFilter(this);

    // A failed read is ignored. The stored value is clamped before it is applied, so a stored
    // value out of range cannot push the size past the limits.
    IgnorarFalha([this] { m_zoom = ConverterInteiro16(LerConfig(m_configuracao, Secao(), CHAVE_ZOOM, u"0"_s)); });
    m_zoom = qBound(PASSO_MINIMO, m_zoom, PASSO_MAXIMO);
    AplicarZoom();
}

QAction *AcoesResultado::CriarAcao(const QString &texto, const QList<QKeySequence> &atalhos)
{
    auto *acao = new QAction(texto, this);
    acao->setShortcuts(atalhos);
    // With the actions added to the window, their shortcuts work anywhere in that window.
    acao->setShortcutContext(Qt::WindowShortcut);
    m_janela.addAction(acao);
    return acao;
}

QMenu *AcoesResultado::MontarMenu(QWidget *pai)
{
    auto *menu = new QMenu(pai);
    menu->addActions({Copiar, SelecionarTudo});
    menu->addSeparator();
    menu->addActions({LocalizarTexto, LocalizarProxima});
    menu->addSeparator();
    menu->addActions({SalvarComo, ImprimirTexto});
    menu->addSeparator();
    menu->addActions({Aumentar, Diminuir, TamanhoNormal});
    return menu;
}

void AcoesResultado::MostrarMenu(QAbstractScrollArea &controle, const QPoint &onde)
{
    // The menu is built anew for each request and deleted when exec returns.
    std::unique_ptr<QMenu> menu(MontarMenu(&controle));
    menu->exec(controle.viewport()->mapToGlobal(onde));
}

// Ctrl and the wheel change the size in our steps, so it can be remembered; the widget's own
// zoom would not be.
bool AcoesResultado::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event's type first: while the text widget is being destroyed its viewport still sends
    // events here, and the widget must not be asked for anything then.
    if (evento->type() == QEvent::Wheel && objeto == m_texto.viewport()) {
        auto *roda = static_cast<QWheelEvent *>(evento);
        if (roda->modifiers().testFlag(Qt::ControlModifier)) {
            // Each wheel event counts as one step, whatever its size. A purely horizontal turn (y
            // 0) is consumed without any change. Returning true keeps the widget from applying its
            // own zoom.
            const int giro = roda->angleDelta().y();
            if (giro != 0)
                DefinirZoom(m_zoom + (giro > 0 ? 1 : -1));
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void AcoesResultado::DefinirZoom(int passos)
{
    // The step count is clamped to the allowed range. At the maximum, Aumentar clamps back to the
    // same value and returns here, so nothing is applied or written.
    passos = qBound(PASSO_MINIMO, passos, PASSO_MAXIMO);
    if (passos == m_zoom)
        return;
    m_zoom = passos;
    AplicarZoom();
    // The new step count is written and saved at once, and failures are ignored.
    IgnorarFalha([this] { GravarConfig(m_configuracao, Secao(), CHAVE_ZOOM, QString::number(m_zoom)); });
    IgnorarFalha([this] { m_configuracao.Salvar(); });
}

void AcoesResultado::AplicarZoom()
{
    QFont fonte = m_texto.font();
    // The point size is PONTOS_NORMAL plus the step count, one point per step.
    fonte.setPointSizeF(PONTOS_NORMAL + m_zoom);
    m_texto.setFont(fonte);
    Q_EMIT FonteMudou(fonte);
    // Each action is disabled at its own limit, so the menu shows which way the size can still
    // change.
    Diminuir->setEnabled(m_zoom > PASSO_MINIMO);
    Aumentar->setEnabled(m_zoom < PASSO_MAXIMO);
}

void AcoesResultado::Salvar()
{
    const QString caminho = EscolherArquivo ? EscolherArquivo(&m_janela) : QString();
    if (!caminho.isEmpty())
        SalvarEm(caminho);
}

QString AcoesResultado::CaminhoProposto() const
{
    return QDir(PastaDocumentos()).filePath(NomeArquivoResultado(m_referencia));
}

bool AcoesResultado::SalvarEm(const QString &caminho, bool avisar)
{
    // QSaveFile only replaces the target on commit, so a failed or short write leaves any existing
    // file as it was.
    QSaveFile arquivo(caminho);
    const ResultadoParalelo *paralelo = Paralelo ? Paralelo() : nullptr;
    QString texto = paralelo ? FormatarParalelo(*paralelo) : m_controle.Texto();
    // "\r\n" is replaced before lone «\r». In the other order, each "\r\n" would become "\n\n".
    texto.replace(u"\r\n"_s, u"\n"_s);
    texto.replace(u'\r', u'\n');
    const QByteArray bytes = texto.toUtf8();
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() && arquivo.commit())
        return true;
    // With avisar false, a failure is silent and only the return value reports it.
    if (avisar)
        QMessageBox::warning(&m_janela, QString::fromUtf16(TITULO_PROGRAMA),
                             u"Não foi possível salvar o arquivo\n"_s + caminho + u"\n"_s + arquivo.errorString());
    return false;
}

void AcoesResultado::Imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(u"Resultado da Pesquisa"_s);
    if (EscolherImpressora && EscolherImpressora(impressora, &m_janela))
        ImprimirEm(impressora);
}

void AcoesResultado::ImprimirEm(QPrinter &impressora)
{
    if (const ResultadoParalelo *paralelo = Paralelo ? Paralelo() : nullptr) {
        // The table as the clipboard's HTML has it: a column per Bible, the closing after it.
        QTextDocument documento;
        documento.setDefaultFont(m_texto.font());
        // The parallel table is printed from its HTML in the result's current font, not from the
        // text widget.
        documento.setHtml(DocumentoHtmlParalelo(*paralelo));
        documento.print(&impressora);
        return;
    }
    m_controle.Sincronizar();
    m_texto.print(&impressora);
}

void AcoesResultado::AjustarAoParalelo()
{
    // With a parallel result, Selecionar Tudo and both find actions are disabled.
    const bool paralelo = Paralelo && Paralelo();
    for (QAction *acao : {SelecionarTudo, LocalizarTexto, LocalizarProxima})
        acao->setEnabled(!paralelo);
    // The table copies whole; the text, what is selected in it.
    Copiar->setEnabled(paralelo || m_texto.textCursor().hasSelection());
}

void AcoesResultado::PerguntarLocalizar()
{
    bool aceito = false;
    // The last searched text is offered as the default.
    const QString procurado = QInputDialog::getText(&m_janela, u"Localizar"_s, u"Localizar no resultado:"_s,
                                                    QLineEdit::Normal, m_procurado, &aceito);
    if (!aceito || procurado.isEmpty())
        return;
    m_procurado = procurado;
    if (!Localizar(m_procurado))
        QMessageBox::information(&m_janela, u"Localizar"_s, u"O texto «"_s + m_procurado + u"» não está no resultado."_s);
}

// The document's raw text has one character for every position of a cursor (a paragraph's end is
// one), so what is found in it is selected as it is.
bool AcoesResultado::Localizar(const QString &procurado)
{
    m_controle.Sincronizar();
    const QString texto = m_texto.document()->toRawText();
    const QTextCursor atual = m_texto.textCursor();
    // The search starts at the end of the current selection, so repeating it moves forward. It
    // wraps once to the start before reporting no match.
    std::optional<Trecho> achado = LocalizarSemAcentos(texto, procurado, atual.selectionEnd());
    if (!achado)
        achado = LocalizarSemAcentos(texto, procurado, 0);
    if (!achado)
        return false;
    QTextCursor cursor(m_texto.document());
    // The anchor is set first, then the cursor moves with KeepAnchor so the match is selected.
    cursor.setPosition(int(achado->Inicio));
    cursor.setPosition(int(achado->Fim), QTextCursor::KeepAnchor);
    m_texto.setTextCursor(cursor);
    m_texto.ensureCursorVisible();
    return true;
}
