// What a search reaches besides its arguments: the run's state, the open Bible and the seams to
// the user (messages, caption and bar, clipboard, clock). The windows and the command line each
// build one; tests build one from doubles.
#pragma once

#include "app/mensagens.h"
#include "app/opcoes.h"
#include "search/andamento.h"
#include "search/area_transferencia.h"
#include "search/motor.h"
#include "search/relogio.h"

struct ContextoPesquisa {
    EstadoPrograma &Estado;
    BancoBiblia &Banco;
    Mensagens &Avisos;
    Andamento &Progresso;
    AreaTransferencia &Clipboard;
    Relogio &Tempo;
};
