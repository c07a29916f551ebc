// The settings store on disk, the persistence of the search options and the window placement.
// Every setting of the program goes through LerConfig and GravarConfig or the placement routines;
// which keys the windows and the history keep is their own business. The program reads and writes
// them through a Preferencias (nucleo/preferencias.h), which reads the file once and writes it once.
#pragma once

#include "nucleo/configuracao.h"
#include "nucleo/janela_posicionavel.h"
#include "nucleo/opcoes.h"

#include <QString>
#include <QtGlobal>

inline constexpr char16_t SECAO_PESQUISA[] = u"PESQUISA";             // options, main window, history
inline constexpr char16_t SECAO_VISUALIZATEXTO[] = u"VISUALIZATEXTO"; // the result window
inline constexpr char16_t SECAO_AJUDA[] = u"AJUDA";                   // the help window
// In a window's section, beside its placement keys: the window's whole geometry (its screen, a
// maximised state), as the windows write it.
inline constexpr char16_t CHAVE_GEOMETRIA[] = u"GEOMETRIA";

// The per-user store: an INI file read and written through QSettings,
// $XDG_CONFIG_HOME/QuilApp/QuilApp.ini (~/.config when the variable is unset or empty), sections
// as groups, every value a string. The location is fixed when the object is built.
// A store that cannot be read or written raises ErroNumerado{Erros::AcessoArquivo}. Each call
// reads or writes the file itself: one Gravar is one write of the file, and so is one GravarVarios.
class ConfiguracaoQt : public ArmazemConfiguracao {
public:
    ConfiguracaoQt();
    QString Ler(const QString &secao, const QString &chave, const QString &padrao = QString()) override;
    void Gravar(const QString &secao, const QString &chave, const QString &valor) override;
    // Every key of the file: the section is what comes before the key's first "/" ("" for a key
    // of [General]); the texts as Ler gives them. Nothing when there is no file.
    QList<ValorConfiguracao> LerTodos() override;
    // One QSettings sync, which Qt does by writing a new file beside the old one and renaming it
    // over: a reader never sees half a file. Keys of the file that are not given stay as they are.
    void GravarVarios(const QList<ValorConfiguracao> &valores) override;
    // Full path of the INI file behind this store.
    QString Arquivo() const { return m_arquivo; }

private:
    bool PodeGravar() const;
    void ExigirLeitura() const;

    QString m_arquivo;
};

// The stored text of secao/chave, or padrao when the key or the section does not exist.
QString LerConfig(Configuracao &configuracao, const QString &secao, const QString &chave,
                  const QString &padrao = QString());
void GravarConfig(Configuracao &configuracao, const QString &secao, const QString &chave,
                  const QString &valor);

// Reads ARQUIVO, MINUCIOSA, MULTIPLA, ESTATISTICAS, ASPAS, REFERENCIA, MARCARPALAVRAS,
// QUEBRALINHA, LIVROPADRÃO and CATOLICA from PESQUISA, in this order, each with its field's
// current value as default, then IGNORARACENTOS with "1" as default. A value that is not a 16-bit
// whole number raises ErroNumerado at that key: the fields before it hold their new values, the
// ones after it keep theirs.
void LerOpcoes(Configuracao &configuracao, EstadoPrograma &estado);
// Writes the same eleven keys in the same order, numbers as decimal text ("-1", "0", "6").
void GravarOpcoes(Configuracao &configuracao, const EstadoPrograma &estado);

// The stored text of an option field: blanks, an optional sign and decimal digits, nothing else.
// Throws ErroNumerado{Erros::TiposIncompativeis} when that is not what the text holds, ErroNumerado{Erros::Estouro} when the number
// lies outside -32768..32767.
qint16 ConverterInteiro16(const QString &texto);

// Placement text: " 1215", "-120", " 1234.5"; "." whatever the locale, the shortest decimal
// text that reads back the same float.
QString FormatarPosicao(float twips);
// Leading blanks skipped, then the longest leading number; anything else reads as 0.
float ConverterPosicao(const QString &texto);

// TOPO and ESQUERDA.
void GravarPosicaoJanela(Configuracao &configuracao, const JanelaPosicionavel &janela, const QString &secao);
// ALTURA and LARGURA.
void GravarTamanhoJanela(Configuracao &configuracao, const JanelaPosicionavel &janela, const QString &secao);
// TOPO, ESQUERDA, ALTURA, LARGURA in this order, each read with the window's current value as
// default and set on the window before the next key is read.
void RestaurarJanela(Configuracao &configuracao, JanelaPosicionavel &janela, const QString &secao);
