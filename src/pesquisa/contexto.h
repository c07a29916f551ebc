// What a search reaches besides its arguments: the run's state, the open Bible and the seams to
// the user (messages, caption and bar, clipboard, clock). The windows and the command line each
// build one; tests build one from doubles.
#pragma once

#include "nucleo/mensagens.h"
#include "nucleo/opcoes.h"
#include "pesquisa/andamento.h"
#include "pesquisa/area_transferencia.h"
#include "banco/motor.h"
#include "pesquisa/relogio.h"

struct ContextoPesquisa {
    EstadoPrograma &Estado;
    BancoBiblia &Banco;
    Mensagens &Avisos;
    Andamento &Progresso;
    AreaTransferencia &Clipboard;
    Relogio &Tempo;
};
