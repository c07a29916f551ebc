// The result read as a page: which verse a place of the text shows (a double-click opens its
// chapter), and the bold references, superscript numbers and heading its HTML carries. Both come
// from the search that made the text, run again on the window's own connection to the Bible
// when they are needed: the result set is not kept after a search.
#pragma once

#include "nucleo/opcoes.h"
#include "banco/motor.h"
#include "pesquisa/relogio.h"
#include "pesquisa/versiculos_resultado.h"
#include "janelas/dados_resultado.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// The search that made the text of the result window.
struct OrigemResultado {
    QString Referencia;
    QString Palavras;
    EstadoPrograma Estado;   // as the search started: its options say how the text was written
};

// The verses of the text, from the search run again on banco with no message, caption or bar;
// empty when it finds nothing now (another Bible opened since, a query refused).
std::vector<VersiculoNoTexto> VersiculosDoResultado(BancoBiblia &banco, Relogio &tempo, const OrigemResultado &origem,
                                                    const QString &texto);

// The ranges the HTML makes bold (references, the chapter headings of style 4, the block's
// reference in styles 2 and 3) and superscript (the verse numbers of style 4).
QList<MarcaResultado> MarcasDeEstrutura(const QString &texto, const std::vector<VersiculoNoTexto> &versiculos,
                                        qint16 estilo, const QString &referencia);

// The translation's name for the heading: «Nome» in the Bible's information, else its file name.
QString NomeDaTraducao(const BancoBiblia &banco);

// The structure of a finished result for its HTML: the heading now, the bold and superscript
// ranges when a paste first asks (banco and tempo must outlive it).
std::shared_ptr<EstruturaResultado> EstruturaDoResultado(BancoBiblia &banco, Relogio &tempo,
                                                         const OrigemResultado &origem, const QString &texto);
