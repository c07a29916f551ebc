// The Bible database engine: a Bible file opened read-only, searched with a PedidoPesquisa (the
// engine writes its own statements from those values), its result set walked record by record. SQLite underneath; an Access file is
// copied into an in-memory SQLite database when opened. Every failure leaves here as an
// ErroNumerado, so no sqlite3 code escapes this folder.
#pragma once

#include "banco/pedido_pesquisa.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <memory>
#include <vector>

struct sqlite3;

// One verse as the result set holds it.
struct RegistroVersiculo {
    qint64 Livro = 0;
    qint64 Capitulo = 0;
    qint64 Versiculo = 0;
    QString Texto;            // "" when null
    bool TextoNulo = false;
};

// A result set that can move back: move-last, record count, move-first, end test, move-next and
// the fields of the current record by name.
//
// The verses are kept as SQLite hands them over: numbers in a table of rows and texts as UTF-8,
// one after another in large blocks. A result holding the whole Bible then costs a few
// allocations instead of one string per verse, and only the current record becomes a
// RegistroVersiculo. The record Atual() returns stays valid until the next move.
class Consulta {
public:
    Consulta();
    ~Consulta();
    // A copy shares the stored verses (they never change once read) and moves on its own.
    Consulta(const Consulta &);
    Consulta &operator=(const Consulta &);

    void MoverParaUltimo();                 // 3021 on an empty set
    void MoverParaPrimeiro();               // 3021 on an empty set
    void MoverParaProximo();                // 3021 when already past the end
    bool NoFim() const;
    qint64 ContagemRegistros() const;

    const RegistroVersiculo &Atual() const;        // 3021 without a current record
    // "Livro", "Capítulo", "Versículo", "Texto" (null Texto as a null QVariant); 3265 otherwise.
    QVariant Valor(const QString &campo) const;

private:
    friend class BancoBiblia;
    struct Linha;
    struct Blocos;

    // Adds a record at the end while the engine reads the result; texto is UTF-8, nullptr for a
    // null text.
    void Acrescentar(qint64 livro, qint64 capitulo, qint64 versiculo, const char *texto, qsizetype bytes);
    // Puts the records from `inicio` on in the order of their books' places (`lugar`), each
    // book's records keeping their order.
    template <typename Lugar>
    void OrdenarLivros(std::size_t inicio, Lugar &&lugar);

    std::shared_ptr<Blocos> m_blocos;
    std::size_t m_total = 0;
    std::size_t m_posicao = 0;
    mutable RegistroVersiculo m_atual;      // the record at m_posicaoAtual, made on demand
    mutable std::size_t m_posicaoAtual = std::size_t(-1);
};

class BancoBiblia {
public:
    BancoBiblia();
    ~BancoBiblia();
    BancoBiblia(const BancoBiblia &) = delete;
    BancoBiblia &operator=(const BancoBiblia &) = delete;

    // Opens a Bible file read-only. On failure throws ErroNumerado and keeps what was open before.
    void Abrir(const QString &caminho);
    // Closes the file; its result set goes with it. Closing nothing does nothing.
    void Fechar();
    bool Aberto() const;
    QString Caminho() const { return m_caminho; }

    // Looks up the passages and words asked for and makes the verses found the current result
    // set. 91 with no file open; on failure the current result set stays.
    void Pesquisar(const PedidoPesquisa &pedido);
    // The current result set, nullptr before the first success or after closing.
    Consulta *ConsultaAtual() const { return m_consultaAtual.get(); }

    // Extra information a Bible file may carry (translation name, source, licence): key/value
    // pairs from its optional "Informações" table; empty when there is none.
    std::vector<std::pair<QString, QString>> Informacoes() const { return m_informacoes; }

    // A search running on another thread stops soon after *cancelar becomes true: the statement
    // is interrupted and Pesquisar throws 3059, keeping the result set it had. Null: never.
    // Kept across Abrir.
    void DefinirCancelamento(const std::atomic<bool> *cancelar);

    // How many chapters the open Bible has of a book (its highest chapter number), 0 for a book
    // it does not have or with no file open. Asked of the file once per book and remembered.
    int CapitulosDoLivro(int livro);
    // How many verses the open Bible has in a chapter (its highest verse number), 0 for a chapter it
    // does not have. Asked of the file once per chapter and remembered.
    int VersiculosDoCapitulo(int livro, int capitulo);

    // The open Bible holds books of Catholic Bibles (67 to 78): its results follow their order
    // (Tobias, Judite, Ester, I and II Macabeus after Neemias ...; referencia/nomes_usuais.h,
    // OrdemDeLeitura), and not the books' numbers, which put Tobias after Apocalipse. A Bible of
    // the 66 books has the same order either way.
    bool OrdemCatolica() const { return m_ordemCatolica; }

private:
    sqlite3 *m_banco = nullptr;
    int m_selects = 0;   // SELECTs the authorizer has seen in the statement being prepared
    bool m_ignorarAcentos = false;   // how the LIKE of the statement being run compares
    QString m_caminho;
    std::unique_ptr<Consulta> m_consultaAtual;
    std::vector<std::pair<QString, QString>> m_informacoes;
    std::map<int, int> m_capitulos;
    std::map<std::pair<int, int>, int> m_versiculos;
    bool m_ordemCatolica = false;
    const std::atomic<bool> *m_cancelar = nullptr;

    // A book's place in the open Bible's order.
    qint64 LugarDoLivro(qint64 livro) const;

    void LerGrupo(const Passagens &passagens, const PedidoPesquisa &pedido, Consulta &consulta,
                  std::set<std::tuple<qint64, qint64, qint64>> *vistos);
};

// Registers the Jet LIKE, the read-only authorizer (counting SELECTs in *contadorSelects, which
// the caller resets before each prepare) and the limits on a connection. The LIKE ignores accents
// while *ignorarAcentos is true (never, without it).
void PrepararConexao(sqlite3 *banco, int *contadorSelects, const bool *ignorarAcentos = nullptr);

// The "Informações" pairs of a Bible file, read without opening it for searching (one read-only
// statement); empty when it has no such table, nullopt when it is no SQLite file that can be read.
std::optional<std::vector<std::pair<QString, QString>>> LerInformacoesDoArquivo(const QString &caminho);
