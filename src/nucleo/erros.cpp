// The one table of error descriptions. Numbers follow the run time and database engine that the
// program's users and their habits grew up with, so a number means the same as it always did.
#include "nucleo/erros.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct DescricaoNumerada {
    int numero;
    const char16_t *descricao;
};

constexpr DescricaoNumerada DESCRICOES[] = {
    {Erros::ArgumentoInvalido, u"Chamada de procedimento ou argumento inválido."},
    {Erros::Estouro, u"Estouro de capacidade: o número está fora do intervalo permitido."},
    {Erros::MemoriaInsuficiente, u"Memória insuficiente."},
    {Erros::TiposIncompativeis, u"Tipos incompatíveis: o valor não é um número."},
    {Erros::AcessoArquivo, u"Erro de acesso ao caminho ou arquivo: verifique se a pasta existe e se pode ser lida e gravada."},
    {Erros::NenhumaBibliaAberta, u"Nenhum arquivo da Bíblia está aberto. Verifique o campo \"Arquivo da Bíblia\" e escolha um arquivo válido."},
    {Erros::ValorInvalido, u"Valor de propriedade inválido."},
    {Erros::NenhumRegistro, u"Nenhum registro atual."},
    {Erros::ArquivoNaoEncontrado, u"Não foi possível encontrar o arquivo da Bíblia."},
    {Erros::MecanismoIndisponivel, u"Não é possível iniciar o mecanismo de banco de dados: as informações do grupo de trabalho estão ausentes ou inacessíveis."},
    {Erros::ContaInvalida, u"Conta inválida: nome de usuário ou senha incorretos."},
    {Erros::ErroDeDisco, u"Erro de disco ou de leitura do arquivo da Bíblia."},
    {Erros::ArquivoCorrompido, u"O arquivo da Bíblia está corrompido ou danificado."},
    {Erros::AcessoNegado, u"Não foi possível abrir o arquivo da Bíblia: acesso negado ou arquivo em uso."},
    {Erros::Cancelada, u"Operação cancelada pelo usuário."},
    {Erros::ConsultaInvalida, u"A expressão da consulta não é válida: verifique a referência e as palavras digitadas."},
    {Erros::SemTabelaVersiculos, u"O arquivo não contém a tabela 'Versículos': não é um arquivo da Bíblia."},
    {Erros::ItemNaoEncontrado, u"Item não encontrado nesta coleção: o campo pedido não existe no arquivo da Bíblia."},
    {Erros::FormatoNaoReconhecido, u"Formato de banco de dados não reconhecido: o arquivo não é um arquivo da Bíblia."},
};

} // namespace

QString DescricaoErro(int numero)
{
    for (const DescricaoNumerada &linha : DESCRICOES)
        if (linha.numero == numero)
            return QString::fromUtf16(linha.descricao);
    return QString();
}

QList<int> NumerosDeErro()
{
    QList<int> numeros;
    numeros.reserve(qsizetype(std::size(DESCRICOES)));
    for (const DescricaoNumerada &linha : DESCRICOES)
        numeros.append(linha.numero);
    return numeros;
}

QString MensagemErroGeral(int numero)
{
    return u"Erro Durante a Pesquisa: "_s + QString::number(numero) + u".\r\n"_s + DescricaoErro(numero);
}

QString MensagemErroGeral(const ErroNumerado &erro)
{
    QString mensagem = MensagemErroGeral(erro.Numero);
    if (!erro.Detalhe.isEmpty())
        mensagem = mensagem.chopped(DescricaoErro(erro.Numero).size()) + erro.Detalhe;
    return mensagem;
}
