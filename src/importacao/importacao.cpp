// The import command's driver: arguments, choosing the format reader by the source's content
// (and its extension for text tables), the destination rules (never overwritten without
// --substituir, nothing left behind on failure), progress on a terminal and the summary line.
#include "importacao/importacao.h"

#include "importacao/coletor.h"
#include "importacao/xml_comum.h"
#include "banco/biblioteca.h"
#include "nucleo/partes.h"
#include "referencia/numeracao_salmos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString USO = uR"(Uso: quiltora --importar ORIGEM DESTINO.BBL [--substituir]
                     [--nome TEXTO] [--fonte TEXTO] [--licenca TEXTO]
                     [--salmos hebraica|grega]
                     [--titulos-dos-salmos contados|nao-contados]
Converte uma Bíblia de outro formato num arquivo da Bíblia (.BBL).
  DESTINO  sem «/», só um nome, vai para a pasta das suas Bíblias
           ($XDG_DATA_HOME/quiltora/biblias), com .BBL acrescentado se faltar.
  ORIGEM   arquivo TSV ou CSV (livro 1-78 ou código USFM, capítulo,
           versículo, texto), OSIS ou
           Zefania (XML), Access (.mdb) ou da Bíblia (.BBL), ou sword:MÓDULO
           (um módulo SWORD instalado; SWORD_PATH indica onde procurar).
  --substituir  substitui DESTINO, se já existir.
  --nome, --fonte, --licenca  o nome da tradução, de onde ela vem e a sua
           licença, gravados em DESTINO (no lugar do que ORIGEM disser) e
           mostrados na janela «Sobre».
  --salmos hebraica|grega  como ORIGEM numera os salmos: hebraica (Almeida,
           Bíblia Livre: o salmo do bom pastor é o 23) ou grega (Vulgata e
           muitas Bíblias católicas: é o 22). Sem a opção: hebraica, ou o
           que o módulo SWORD disser.
  --titulos-dos-salmos contados|nao-contados  se o título de um salmo é o
           seu versículo 1 (contados, como na Bíblia hebraica e em muitas
           Bíblias católicas) ou não (nao-contados, como em Almeida).
           Sem a opção: nao-contados, ou o que o módulo SWORD disser.
Saída: 0 concluída; 2 ORIGEM ilegível, malformada ou que não é uma Bíblia,
ou módulo SWORD desconhecido; 64 uso incorreto; 69 falta a parte do programa
que lê módulos SWORD; 73 DESTINO já existe (sem --substituir) ou não pode ser
gravado. Em caso de falha nada é gravado.
)"_s;

enum class Formato { Tsv, Csv, Osis, Zefania, Banco, Sword };

struct Argumentos {
    QString Origem;
    QString Destino;
    bool Substituir = false;
    bool NaPastaDoUsuario = false;   // DESTINO was a bare name
    QList<std::pair<QString, QString>> Informacoes;   // given on the command line, in order
};

// The options that name what the Bible file says about itself, and the key each one sets.
struct OpcaoInformacao {
    const char16_t *opcao;
    const char16_t *chave;
};
const OpcaoInformacao OPCOES_INFORMACAO[] = {
    {u"--nome", u"Nome"}, {u"--fonte", u"Fonte"}, {u"--licenca", u"Licença"}, {u"--licença", u"Licença"},
};

// The options that say how the source numbers the psalms: each takes one of two values, stored
// under its key (referencia/numeracao_salmos.h).
struct OpcaoSalmos {
    const char16_t *opcao;
    QString chave;
    QList<std::pair<const char16_t *, QString>> valores;   // what may be typed, what is stored
};
const QList<OpcaoSalmos> &OpcoesSalmos()
{
    static const QList<OpcaoSalmos> opcoes = {
        {u"--salmos", CHAVE_NUMERACAO_SALMOS, {{u"hebraica", SALMOS_HEBRAICA}, {u"grega", SALMOS_GREGA}}},
        {u"--titulos-dos-salmos", CHAVE_TITULOS_SALMOS,
         {{u"contados", TITULOS_CONTADOS}, {u"nao-contados", TITULOS_NAO_CONTADOS}, {u"não-contados", TITULOS_NAO_CONTADOS}}},
        {u"--títulos-dos-salmos", CHAVE_TITULOS_SALMOS,
         {{u"contados", TITULOS_CONTADOS}, {u"nao-contados", TITULOS_NAO_CONTADOS}, {u"não-contados", TITULOS_NAO_CONTADOS}}},
    };
    return opcoes;
}

// Fills `argumentos`; on wrong usage returns the message to show.
QString LerArgumentos(const QStringList &lista, Argumentos &argumentos)
{
    QStringList posicionais;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString &argumento = lista[i];
        const QString nome = argumento.section(u'=', 0, 0);
        const OpcaoInformacao *informacao = nullptr;
        for (const OpcaoInformacao &candidata : OPCOES_INFORMACAO)
            if (nome == QStringView(candidata.opcao))
                informacao = &candidata;
        const OpcaoSalmos *salmos = nullptr;
        for (const OpcaoSalmos &candidata : OpcoesSalmos())
            if (nome == QStringView(candidata.opcao))
                salmos = &candidata;
        // Both kinds of option take their value after «=» or as the next argument.
        QString valor;
        if (salmos || informacao) {
            if (argumento.contains(u'='))
                valor = argumento.section(u'=', 1);
            else if (i + 1 < lista.size())
                valor = lista[++i];
            else
                return u"falta o valor de %1."_s.arg(argumento);
        }
        if (salmos) {
            QString guardado;
            QStringList aceitos;
            for (const auto &[digitado, valorGuardado] : salmos->valores) {
                if (valor.trimmed().compare(QStringView(digitado), Qt::CaseInsensitive) == 0)
                    guardado = valorGuardado;
                if (!QStringView(digitado).contains(u'ã'))
                    aceitos << QString::fromUtf16(digitado);
            }
            if (guardado.isEmpty())
                return u"valor inválido para %1: «%2» (use %3)."_s.arg(nome, valor, aceitos.join(u" ou "_s));
            argumentos.Informacoes.append({salmos->chave, guardado});
        } else if (informacao) {
            argumentos.Informacoes.append({QString::fromUtf16(informacao->chave), valor});
        } else if (argumento == u"--substituir") {
            argumentos.Substituir = true;
        } else if (argumento.startsWith(u'-') && argumento.size() > 1) {
            return u"opção desconhecida: %1"_s.arg(argumento);
        } else {
            posicionais << argumento;
        }
    }
    if (posicionais.size() < 2)
        return u"faltam argumentos: são precisos ORIGEM e DESTINO."_s;
    if (posicionais.size() > 2)
        return u"argumentos demais: %1"_s.arg(posicionais.mid(2).join(u' '));
    argumentos.Origem = posicionais[0];
    if (posicionais[0].isEmpty() || posicionais[1].isEmpty())
        return u"ORIGEM e DESTINO não podem ser vazios."_s;
    // A bare name goes into the user's Bible folder.
    argumentos.Destino = DestinoImportacao(posicionais[1]);
    argumentos.NaPastaDoUsuario = argumentos.Destino != posicionais[1];
    return {};
}

// The format of a source file, from its first bytes; an XML document by its root element, a
// text table by its extension or, failing that, by the separator on its first line.
Formato DetectarFormato(const QString &origem)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroImportacao{u"Não foi possível ler %1: %2"_s.arg(origem, arquivo.errorString())};
    QByteArray inicio = arquivo.read(4096);
    arquivo.close();
    if (inicio.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return Formato::Banco;
    const QByteArray assinatura = inicio.mid(4, 15);
    if (assinatura == "Standard Jet DB" || assinatura == "Standard ACE DB")
        return Formato::Banco;
    const QString naoBiblia = u"%1 não é uma Bíblia em um formato conhecido"_s.arg(origem);
    if (inicio.contains('\0'))
        throw ErroImportacao{naoBiblia + u" (arquivo binário)."_s};
    if (inicio.startsWith("\xEF\xBB\xBF"))
        inicio.remove(0, 3);
    const QByteArray aparado = inicio.trimmed();
    if (aparado.isEmpty())
        throw ErroImportacao{u"%1 está vazio: não contém uma Bíblia."_s.arg(origem)};
    if (aparado.startsWith('<')) {
        const QString raiz = ElementoRaiz(origem);
        if (raiz == u"osis" || raiz == u"osisCorpus")
            return Formato::Osis;
        if (raiz.compare(u"XMLBIBLE", Qt::CaseInsensitive) == 0)
            return Formato::Zefania;
        if (raiz.isEmpty())
            return Formato::Osis;   // not well formed: the OSIS reader names the fault and its line
        throw ErroImportacao{naoBiblia + u" (XML com o elemento raiz %1, nem OSIS nem Zefania)."_s.arg(raiz)};
    }
    const QString sufixo = QFileInfo(origem).suffix().toLower();
    if (sufixo == u"csv")
        return Formato::Csv;
    if (sufixo == u"tsv" || sufixo == u"tab")
        return Formato::Tsv;
    const QByteArray primeiraLinha = inicio.left(inicio.indexOf('\n'));
    if (primeiraLinha.contains('\t'))
        return Formato::Tsv;
    if (primeiraLinha.contains(',') || primeiraLinha.contains(';'))
        return Formato::Csv;
    throw ErroImportacao{naoBiblia + u" (esperado TSV, CSV, OSIS, Zefania, Access ou .BBL)."_s};
}

void Importar(Formato formato, const QString &origem, ColetorVersiculos &coletor, ImportadorSword importarSword)
{
    switch (formato) {
    case Formato::Tsv: ImportarTsv(origem, coletor); break;
    case Formato::Csv: ImportarCsv(origem, coletor); break;
    case Formato::Osis: ImportarOsis(origem, coletor); break;
    case Formato::Zefania: ImportarZefania(origem, coletor); break;
    case Formato::Banco: ImportarBanco(origem, coletor); break;
    case Formato::Sword: importarSword(origem.mid(6), coletor); break;
    }
}

bool EhTerminal(const QTextStream &saida)
{
    const auto *arquivo = qobject_cast<const QFile *>(saida.device());
    return arquivo && arquivo->handle() >= 0 && isatty(arquivo->handle());
}

} // namespace

int ExecutarImportacao(const QStringList &lista, QTextStream &saida, QTextStream &erros)
{
    Argumentos argumentos;
    if (const QString problema = LerArgumentos(lista, argumentos); !problema.isEmpty()) {
        erros << "quiltora: " << problema << '\n' << USO;
        erros.flush();
        return ImportacaoUsoIncorreto;
    }
    const QString &origem = argumentos.Origem;
    const QString &destino = argumentos.Destino;
    const bool sword = origem.startsWith(u"sword:", Qt::CaseInsensitive);
    const QFileInfo infoDestino(destino);
    const auto falhar = [&erros](const QString &mensagem, int status) {
        erros << "quiltora: " << mensagem << '\n';
        erros.flush();
        return status;
    };

    if (sword && origem.size() <= 6)
        return falhar(u"falta o nome do módulo SWORD em «%1»."_s.arg(origem), ImportacaoUsoIncorreto);
    if (!sword) {
        const QFileInfo infoOrigem(origem);
        if (!infoOrigem.exists())
            return falhar(u"ORIGEM não encontrada: %1"_s.arg(origem), ImportacaoOrigemInvalida);
        if (!infoOrigem.isFile())
            return falhar(u"ORIGEM não é um arquivo: %1"_s.arg(origem), ImportacaoOrigemInvalida);
        if (infoDestino.exists() && infoOrigem.canonicalFilePath() == infoDestino.canonicalFilePath())
            return falhar(u"ORIGEM e DESTINO são o mesmo arquivo: %1"_s.arg(origem), ImportacaoUsoIncorreto);
    }
    if (infoDestino.isDir())
        return falhar(u"DESTINO é uma pasta: %1"_s.arg(destino), ImportacaoDestinoRecusado);
    if (infoDestino.exists() && !argumentos.Substituir)
        return falhar(u"DESTINO já existe: %1 (use --substituir para substituí-lo; nada foi alterado)."_s.arg(destino),
                      ImportacaoDestinoRecusado);

    // Before anything is written: libsword comes in only with this part.
    ImportadorSword importarSword = nullptr;
    if (sword) {
        QString erro;
        importarSword = CarregarParte<ImportadorSword>(u"leitor_sword"_s, "QuiltoraImportarSword", erro);
        if (!importarSword)
            return falhar(erro, ImportacaoParteAusente);
    }

    Formato formato = Formato::Sword;
    try {
        if (!sword)
            formato = DetectarFormato(origem);
    } catch (const ErroImportacao &erro) {
        return falhar(erro.Mensagem, ImportacaoOrigemInvalida);
    }

    if (argumentos.NaPastaDoUsuario && !QDir().mkpath(infoDestino.absolutePath()))
        return falhar(u"não foi possível criar a pasta das Bíblias: %1"_s.arg(infoDestino.absolutePath()),
                      ImportacaoDestinoRecusado);
    std::optional<EscritorBiblia> escritor;
    try {
        escritor.emplace(destino);
    } catch (const ErroImportacao &erro) {
        return falhar(erro.Mensagem, ImportacaoDestinoRecusado);
    }

    const bool terminal = EhTerminal(saida);
    std::function<void(const QString &)> progresso;
    if (terminal)
        progresso = [&saida](const QString &livro) {
            saida << "\r\033[KImportando " << livro << "...";
            saida.flush();
        };
    ColetorVersiculos coletor(*escritor, progresso);
    try {
        Importar(formato, origem, coletor, importarSword);
        for (const auto &[chave, valor] : argumentos.Informacoes)
            coletor.DefinirInformacao(chave, valor);
        if (coletor.Versiculos() == 0)
            throw ErroImportacao{u"%1 não contém nenhum versículo: não é uma Bíblia que se possa importar."_s.arg(origem)};
    } catch (const ErroImportacao &erro) {
        escritor.reset();   // removes the temporary file
        if (terminal)
            saida << "\r\033[K";
        saida.flush();
        return falhar(erro.Mensagem, ImportacaoOrigemInvalida);
    }
    try {
        escritor->Concluir();
    } catch (const ErroImportacao &erro) {
        return falhar(erro.Mensagem, ImportacaoDestinoRecusado);
    }
    if (terminal)
        saida << "\r\033[K";
    saida << coletor.Resumo() << '\n';
    saida.flush();
    for (const QString &aviso : coletor.Avisos())
        erros << "quiltora: aviso: " << aviso << '\n';
    erros.flush();
    return ImportacaoConcluida;
}
