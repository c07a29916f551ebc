// What every format reader hands its verses to: the Bible file being written, plus the counts of
// the closing summary and the progress shown on a terminal. The readers only parse; the rules
// that hold for every format (books 1 to 78, counting and naming what was left out) live here.
#pragma once

#include "importacao/escritor_biblia.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

class ColetorVersiculos {
public:
    // `progresso` is called with the display name of each new book (may be empty).
    ColetorVersiculos(EscritorBiblia &escritor, std::function<void(const QString &)> progresso = {});

    // Writes one verse. Throws ErroImportacao for a verse already written, prefixed by `lugar()`,
    // which names the place in the source (line, element, reference) and is only built on failure.
    void Acrescentar(const VersiculoImportado &versiculo, const std::function<QString()> &lugar);
    // A book this program does not know (1Esd, PrMan, 3Macc ...), under the name the source gives
    // it; the summary names it.
    void IgnorarLivro(const QString &identificador, int versiculos = 1);
    // Something the user should check, said once after the import («o livro 69 ... foi lido como
    // Tobias»).
    void Avisar(const QString &aviso);
    const QStringList &Avisos() const { return m_avisos; }
    // A verse that the source lists but leaves without text.
    void IgnorarVersiculoVazio() { ++m_vazios; }
    // Optional metadata ("Nome", "Fonte", "Licença"); blank values are not stored.
    void DefinirInformacao(const QString &chave, const QString &valor);

    int Livros() const { return int(m_livros.size()); }
    int Capitulos() const { return int(m_capitulos.size()); }
    int Versiculos() const { return m_versiculos; }
    int LivrosIgnorados() const { return int(m_livrosIgnorados.size()); }
    int VersiculosIgnorados() const { return m_versiculosIgnorados; }
    int VersiculosVazios() const { return m_vazios; }

    // "Importados 66 livros, 1189 capítulos e 31102 versículos; ignorados: ..." (one line).
    QString Resumo() const;

private:
    EscritorBiblia &m_escritor;
    std::function<void(const QString &)> m_progresso;
    QSet<int> m_livros;
    QSet<qint64> m_capitulos;
    QSet<QString> m_livrosIgnorados;
    QStringList m_avisos;
    int m_versiculos = 0;
    int m_versiculosIgnorados = 0;
    int m_vazios = 0;
    int m_livroAtual = 0;
};

// Each format reader: reads `origem` (only reads it) and hands every verse to the collector.
// Throws ErroImportacao with a message that names the place of a fault.
void ImportarTsv(const QString &origem, ColetorVersiculos &coletor);
void ImportarCsv(const QString &origem, ColetorVersiculos &coletor);
void ImportarOsis(const QString &origem, ColetorVersiculos &coletor);
void ImportarZefania(const QString &origem, ColetorVersiculos &coletor);
// An Access file or a Bible file of this program, both opened with the Bible database engine.
void ImportarBanco(const QString &origem, ColetorVersiculos &coletor);
// SWORD modules are read by a part loaded on demand (leitor_sword), with the same signature.
using ImportadorSword = void (*)(const QString &modulo, ColetorVersiculos &coletor);
