// The Bibles at hand: the ones installed with the program and the ones the user imported, each
// known by what its "Informações" table says (name, short name, licence) or, without that table,
// by its file name. Listing the folders reads no file; a Bible's "Informações" is read the first
// time it is asked for, and a name is first tried against the file names, which cost nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The extension of a Bible file as the program writes it.
inline constexpr char16_t EXTENSAO_BIBLIA[] = u".BBL";

// How a Bible names itself.
struct DescricaoBiblia {
    QString Caminho;
    QString Nome;      // «Bíblia Livre (BLIVRE)»; the file name when the file says nothing
    QString Sigla;     // «BLIVRE»; the file's base name when the name carries none
    QString Licenca;   // as the file states it, maybe empty
    QString Credito;   // the line its licence asks to be shown with the text; empty when none is asked
};

// The description of a file from its "Informações" pairs (empty when it has none). The short
// name is the "Sigla" key, else a one-word name in brackets at the end of the name («Bíblia Livre
// (BLIVRE)»), else the file's base name. The licence is also the credit line when it is an
// attribution licence (Creative Commons «BY», «Atribuição», «Attribution») or when the file has a
// "Crédito" key (which then wins).
DescricaoBiblia DescreverBiblia(const QString &caminho, const std::vector<std::pair<QString, QString>> &informacoes);
// The same, reading the file's "Informações"; a file that cannot be read is named by its file name.
DescricaoBiblia DescreverArquivo(const QString &caminho);
// The same for the open Bible (what it said when it was opened).
class BancoBiblia;
DescricaoBiblia DescreverBanco(const BancoBiblia &banco);

// $XDG_DATA_HOME/quiltora/biblias (by default ~/.local/share/quiltora/biblias). Not created here.
QString PastaBibliasUsuario();
// The folder of the program's own Bibles: where the default Bible is.
QString PastaBibliasInstaladas();

// Where --importar writes a destination given as a bare name (no «/»): the user's folder, with
// the extension added when the name has none. Any other destination is itself.
QString DestinoImportacao(const QString &destino);

// A name or path given for a Bible, as --biblia takes it.
struct BibliaEncontrada {
    QString Caminho;    // empty when nothing fits
    QString Problema;   // why: no Bible of that name, or several (named), in Portuguese
};

class BibliotecaBiblias {
public:
    // The installed folder and the user's folder, in that order.
    BibliotecaBiblias();
    explicit BibliotecaBiblias(QStringList pastas);

    // The Bible files of the folders (extension .BBL in any case), folder by folder, each in name
    // order; a folder that does not exist has none.
    QStringList Arquivos() const;
    // Every Bible with its description; reads each file's "Informações" once.
    std::vector<DescricaoBiblia> Listar() const;

    // A path (anything with a «/», or an existing file) is itself, as it always was. Otherwise a
    // name: a file's base name (with or without the extension), the Bible's short name, its name
    // or its name without the bracketed short name, case and accents forgiven; failing those, the
    // one Bible whose name holds the given words («livre»). Several Bibles fitting equally well
    // is a problem, told with their names.
    BibliaEncontrada Localizar(const QString &nomeOuCaminho) const;

private:
    const DescricaoBiblia &Descricao(qsizetype indice) const;

    QStringList m_pastas;
    QStringList m_arquivos;
    mutable std::vector<std::optional<DescricaoBiblia>> m_descricoes;
};
