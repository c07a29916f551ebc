// Everything a search reaches, made of test doubles: the usual fixture of the search tests.
#pragma once

#include "apoio/duplos.h"
#include "pesquisa/contexto.h"
#include "pesquisa/controle_memoria.h"

struct AmbientePesquisa {
    EstadoPrograma estado;
    BancoBiblia banco;
    MensagensMemoria mensagens;
    AndamentoMemoria andamento{estado};
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    ControleResultadoMemoria controle;
};
