// The history of the two input boxes: what was searched joins the top of the box's list (at most
// 32 items while the program runs, letter case ignored when looking for a duplicate), and the
// first ten items of each list live in PESQUISA as REFBIB0..9 and ENC0..9 between runs.
// Adding to a list never changes what the box shows.
#pragma once

#include "nucleo/configuracao.h"

#include <QString>

class QComboBox;
class QWidget;

inline constexpr int MAXIMO_ITENS_HISTORICO = 32;
inline constexpr int ITENS_GUARDADOS = 10;

void AdicionarItem(QComboBox *combo, const QString &texto);
// Fills both lists from the settings, in their stored order, skipping empty slots.
void LerItensRefs(Configuracao &configuracao, QComboBox *referencias, QComboBox *palavras);
// Writes all twenty keys: REFBIB0, ENC0, REFBIB1, ENC1 ... ("" past the end of a list).
void GravarItensRefs(Configuracao &configuracao, QComboBox *referencias, QComboBox *palavras);
// Selects the whole text of a box (or of any widget with an editable text).
void SelecionarTudo(QWidget *controle);
