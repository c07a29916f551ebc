// The reference path as the program takes it, from the text to the verses: any text, any default
// book left by an earlier reference, any notation. Every input is either refused with a message
// or gives passages the engine runs on a small Bible. Input: LivroPadrao (2 bytes), a mode byte
// (bit 0: UTF-16, bits 1-2: the notation, Protestant, Catholic, automatic; bit 3: the order
// typed; bits 4-5: how the open Bible numbers the psalms, Greek chapters and titles counted), the
// reference.
#include "biblia_fuzz.h"

#include "banco/motor.h"
#include "nucleo/erros.h"
#include "referencia/leitor_referencia.h"

namespace {

struct Ambiente {
    BibliaFuzz biblia;
    BancoBiblia banco;
    Ambiente() { banco.Abrir(biblia.Caminho()); }
};

Ambiente &AmbienteUnico()
{
    static Ambiente ambiente;
    return ambiente;
}

bool Numero(qint64 n)
{
    return n >= 1 || n == FIM;
}

// What a passage may hold: books of the Bible in order, numbers from 1 (or to the end).
bool PassagemValida(const Passagem &p)
{
    if (p.LivroInicial < 1 || p.LivroFinal > ULTIMO_LIVRO || p.LivroFinal < p.LivroInicial)
        return false;
    switch (p.Abrange) {
    case Passagem::Alcance::Livros:
        return true;
    case Passagem::Alcance::Capitulos:
        return p.CapituloInicial >= 1 && Numero(p.CapituloFinal) && (p.CapituloFinal == FIM || p.CapituloFinal >= p.CapituloInicial);
    case Passagem::Alcance::Versiculos:
        return (p.CapituloInicial >= 1 || p.CapituloInicial == QUALQUER_CAPITULO) && p.CapituloFinal == p.CapituloInicial
            && p.VersiculoInicial >= 1 && Numero(p.VersiculoFinal)
            && (p.VersiculoFinal == FIM || p.VersiculoFinal >= p.VersiculoInicial);
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    Ambiente &ambiente = AmbienteUnico();
    EntradaFuzz entrada(dados, tamanho);
    const auto livroPadrao = entrada.Numero<qint16>();
    const quint8 modo = entrada.Numero<quint8>();
    const QString referencia = entrada.Textos(modo & 1).join(u';');
    const Notacao notacao = NotacaoDaOpcao(qint16(((modo >> 1) & 3) % 3));

    const NumeracaoSalmos salmos{(modo & 16) != 0, (modo & 32) != 0};

    const LeituraReferencia leitura = LerReferencia(referencia, notacao, livroPadrao,
                                                    [](int livro) { return AmbienteUnico().banco.CapitulosDoLivro(livro); },
                                                    salmos);
    if (leitura.Resultado == ResultadoLeitura::Recusada) {
        Exigir(!leitura.Mensagem.isEmpty() && leitura.Passagens.isEmpty(), "a recusa diz o que não entendeu");
    } else {
        Exigir(!leitura.Passagens.isEmpty() && leitura.Mensagem.isEmpty(), "referência entendida dá passagens");
        for (qsizetype i = 0; i < leitura.Passagens.size(); ++i) {
            Exigir(PassagemValida(leitura.Passagens[i]), "passagem com livros, capítulos e versículos possíveis");
            Exigir(i == 0 || leitura.Passagens[i].Peca >= leitura.Passagens[i - 1].Peca, "as partes seguem a ordem digitada");
        }
        PedidoPesquisa pedido;
        pedido.Passagens = leitura.Passagens;
        pedido.OrdemDigitada = modo & 8;
        try {
            ambiente.banco.Pesquisar(pedido);
        } catch (const ErroNumerado &) {
            Exigir(false, "as passagens lidas dão uma consulta que roda");
        }
        Exigir(ambiente.banco.ConsultaAtual() != nullptr, "a consulta dá um conjunto de resultados");
    }
    // The clipboard monitor's first-word test on the same text.
    static_cast<void>(ComecaComLivro(referencia, livroPadrao));
    ambiente.biblia.ExigirIntacta();
    return 0;
}
