// The one table of error descriptions. Numbers follow the run time and database engine that the
// program's users and their habits grew up with, so a number means the same as it always did.
#include "app/erros.h"

using namespace Qt::StringLiterals;

QString DescricaoErro(int numero)
{
    switch (numero) {
    case 5: return u"Chamada de procedimento ou argumento inválido."_s;
    case 6: return u"Estouro de capacidade: o número está fora do intervalo permitido."_s;
    case 7: return u"Memória insuficiente."_s;
    case 13: return u"Tipos incompatíveis: o valor não é um número."_s;
    case 75: return u"Erro de acesso ao caminho ou arquivo: verifique se a pasta existe e se pode ser lida e gravada."_s;
    case 380: return u"Valor de propriedade inválido."_s;
    case 91: return u"Nenhum arquivo da Bíblia está aberto. Verifique o campo \"Arquivo da Bíblia\" e escolha um arquivo válido."_s;
    case 3021: return u"Nenhum registro atual."_s;
    case 3024: return u"Não foi possível encontrar o arquivo da Bíblia."_s;
    case 3028: return u"Não é possível iniciar o mecanismo de banco de dados: as informações do grupo de trabalho estão ausentes ou inacessíveis."_s;
    case 3029: return u"Conta inválida: nome de usuário ou senha incorretos."_s;
    case 3043: return u"Erro de disco ou de leitura do arquivo da Bíblia."_s;
    case 3049: return u"O arquivo da Bíblia está corrompido ou danificado."_s;
    case 3051: return u"Não foi possível abrir o arquivo da Bíblia: acesso negado ou arquivo em uso."_s;
    case 3075: return u"A expressão da consulta não é válida: verifique a referência e as palavras digitadas."_s;
    case 3078: return u"O arquivo não contém a tabela 'Versículos': não é um arquivo da Bíblia."_s;
    case 3265: return u"Item não encontrado nesta coleção: o campo pedido não existe no arquivo da Bíblia."_s;
    case 3343: return u"Formato de banco de dados não reconhecido: o arquivo não é um arquivo da Bíblia."_s;
    default: return QString();
    }
}

QString MensagemErroGeral(int numero)
{
    return u"Erro Durante a Quiltora: "_s + QString::number(numero) + u".\r\n"_s + DescricaoErro(numero);
}
