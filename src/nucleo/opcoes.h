// The search options record and the state that lives for the whole run.
// Everything the original program kept in globals sits here, so each test can start from a fresh one.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Text shown as the title of every message box of the search routines and as the main window's
// caption between status texts.
inline constexpr char16_t TITULO_PROGRAMA[] = u"Quiltora - Versão 3.0 Free";

// The options that the user sets in the main window; every field but RefazerConsulta persists.
// Flags from check boxes hold 0 or 1; RefazerConsulta holds -1 for true.
struct Opcoes {
    QString Arquivo;              // path of the Bible file
    qint16 Minuciosa = 0;         // match words inside longer words too
    qint16 Multipla = 0;          // any word is enough (OR) instead of all of them (AND)
    qint16 Estatisticas = 0;      // append the statistics block
    qint16 Aspas = 0;             // quote style 0..4
    qint16 Referencia = 2;        // reference style 0..6; «Referência Geral» until one is stored
    qint16 QuebraLinha = 0;       // one verse per line
    qint16 MarcarPalavras = 0;    // colour the words found
    qint16 IgnorarAcentos = 0;    // words match with or without accents («coracao», «coração»)
    qint16 Catolica = 0;          // Catholic notation: «Jo 3,16» is chapter 3, verse 16; 2: by each reference
    qint16 OrdemDigitada = 0;     // a list of references comes out in the order typed, not the Bible's
    qint16 RefazerConsulta = 0;   // the query must be built again before the next full search
};

struct EstadoPrograma {
    QString TituloPrograma = QString::fromUtf16(TITULO_PROGRAMA);
    Opcoes OpcoesPesquisa;
    qint16 LivroPadrao = 0;          // book last named by letters in a reference
    QString NotaDaLeitura;           // how the last reference was read, what was left aside: the notes joined
    QStringList NotasDaLeitura;      // the same notes, one each
    // The references a text cited, as they stand in it, joined by «; »: what a result names as its
    // reference when the text was more than references («Romanos 12:2» for «Como Paulo diz em
    // Romanos 12:2, …»); "" when the text was all references.
    QString ReferenciasDoTexto;
    qint16 PesquisaCancelada = 0;    // -1 once the user asked to stop the running search
    qint16 ErroNaConsulta = 0;       // -1 when the engine refused the last query
    QString UltimoTextoClipboard;    // our own last clipboard text, so the monitor ignores it
    qint64 LivroAnterior = 100;      // book and chapter of the last verse group the formatter opened
    qint64 CapituloAnterior = 1000;
    QString TextoResultado;          // the result text being assembled by a search
};
