// Bible files the database engine opens: an Access file (Jet 3, Jet 4, ACE) or a Bible file of
// this program (SQLite). Rows are copied as they are, a null text stays null; the "Informações"
// of a Bible file come along.
#include "importacao/coletor.h"

#include "nucleo/erros.h"
#include "banco/motor.h"
#include "referencia/nomes_usuais.h"

using namespace Qt::StringLiterals;

namespace {

QString MotivoDoErro(int numero)
{
    switch (numero) {
    case Erros::SemTabelaVersiculos:
        return u"não contém a tabela Versículos com as colunas Livro, Capítulo, Versículo e Texto"_s;
    case Erros::FormatoNaoReconhecido:
        return u"não é um banco de dados que se possa ler"_s;
    default: {
        const QString descricao = DescricaoErro(numero);
        return descricao.isEmpty() ? u"erro %1"_s.arg(numero) : u"erro %1: %2"_s.arg(numero).arg(descricao);
    }
    }
}

} // namespace

void ImportarBanco(const QString &origem, ColetorVersiculos &coletor)
{
    BancoBiblia banco;
    try {
        banco.Abrir(origem);
        banco.Pesquisar({});   // every row, books outside 1 to 78 too
    } catch (const ErroNumerado &erro) {
        throw ErroImportacao{u"%1 %2."_s.arg(origem, MotivoDoErro(erro.Numero))};
    }
    for (const auto &[chave, valor] : banco.Informacoes())
        coletor.DefinirInformacao(chave, valor);

    Consulta &consulta = *banco.ConsultaAtual();
    for (qint64 i = 0; i < consulta.ContagemRegistros(); ++i, consulta.MoverParaProximo()) {
        const RegistroVersiculo &registro = consulta.Atual();
        if (!LivroConhecido(registro.Livro)) {
            coletor.IgnorarLivro(QString::number(registro.Livro));
            continue;
        }
        VersiculoImportado versiculo;
        versiculo.Livro = int(registro.Livro);
        versiculo.Capitulo = int(registro.Capitulo);
        versiculo.Versiculo = int(registro.Versiculo);
        versiculo.Texto = registro.Texto;
        versiculo.TextoNulo = registro.TextoNulo;
        coletor.Acrescentar(versiculo, [&registro] {
            return u"livro %1, capítulo %2, versículo %3"_s.arg(registro.Livro).arg(registro.Capitulo).arg(registro.Versiculo);
        });
    }
}
