// What the windows reach besides their own controls: the settings store, the state of the run,
// the open Bible, and the seams to the user and the desktop. main() builds one from the real
// implementations; tests build one from doubles and a private settings file.
#pragma once

#include "nucleo/configuracao.h"
#include "nucleo/mensagens.h"
#include "nucleo/opcoes.h"
#include "pesquisa/contexto.h"
#include "banco/motor.h"
#include "janelas/andamento_qt.h"
#include "janelas/escolha_arquivo.h"

#include <functional>

struct ServicosJanelas {
    Configuracao &Config;
    EstadoPrograma &Estado;
    BancoBiblia &Banco;
    Mensagens &Avisos;
    AndamentoQt &Progresso;
    AreaTransferencia &Clipboard;
    Relogio &Tempo;
    DialogoArquivo &Dialogo;
    // Writes the .BBL association; tests replace it to keep away from the user's data folder.
    std::function<void()> RegistrarAssociacao;

    ContextoPesquisa Contexto() { return {Estado, Banco, Avisos, Progresso, Clipboard, Tempo}; }
};
