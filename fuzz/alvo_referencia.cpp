// The reference path as the program takes it, from the text to the verses: any text, any default
// book left by an earlier reference, any notation. Every input is either refused with a message
// or gives passages the engine runs on a small Bible, with its notes and the references not read
// each with its reason; no reference reads a range whose ends are in two notations (its chapter-
// verse marks are all «:»/«.» or all «,», as it was read). Input: LivroPadrao (2 bytes), a mode
// byte (bit 0: UTF-16, bits 1-2: the notation, Protestant, Catholic, automatic; bit 3: the order
// typed; bits 4-5: how the open Bible numbers the psalms, Greek chapters and titles counted; bit
// 6: the Bible's verse counts are asked too), the text.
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

    BibliaAberta biblia;
    biblia.Capitulos = [](int livro) { return AmbienteUnico().banco.CapitulosDoLivro(livro); };
    if (modo & 64)
        biblia.Versiculos = [](int livro, int capitulo) { return AmbienteUnico().banco.VersiculosDoCapitulo(livro, capitulo); };
    biblia.Salmos = salmos;
    const LeituraReferencia leitura = LerReferencia(referencia, notacao, livroPadrao, biblia);
    // Each reference read in one notation from its start to its end.
    for (const ReferenciaLida &lida : leitura.Referencias) {
        if (lida.Recusada) {
            Exigir(!lida.Motivo.isEmpty(), "a referência que não foi lida diz por quê");
            continue;
        }
        const QString outras = lida.Lida == Notacao::Catolica ? QStringLiteral(":.") : QStringLiteral(",");
        for (const QChar marca : lida.Marcas)
            Exigir(!outras.contains(marca), "uma referência lida numa notação só, do começo ao fim");
    }
    for (const QString &nota : leitura.Notas)
        Exigir(!nota.trimmed().isEmpty(), "cada aviso diz alguma coisa");
    Exigir(leitura.Nota == leitura.Notas.join(QLatin1Char(' ')), "a nota junta os avisos");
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
    // The clipboard monitor's tests on the same text.
    static_cast<void>(ComecaComLivro(referencia, livroPadrao));
    static_cast<void>(EhReferenciaCopiada(leitura));
    ambiente.biblia.ExigirIntacta();
    return 0;
}
