// What the Bible reader targets share: the fuzzer's bytes become a file in a private folder, one
// reader is run on it into a new Bible file beside it, and the promises every reader makes are
// checked: it ends with the verses collected or with a message (ErroImportacao), never anything
// else; the source file is only read; the collector's counts agree with each other; a finished
// Bible file holds exactly the verses counted; nothing is left behind but the source.
#pragma once

#include "entrada_fuzz.h"

#include "banco/motor.h"
#include "importacao/coletor.h"
#include "nucleo/erros.h"
#include "referencia/nomes_usuais.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using LeitorBiblia = void (*)(const QString &origem, ColetorVersiculos &coletor);

class LeitorFuzz {
public:
    // `nomeOrigem` gives the source file its name (and extension) in the private folder.
    explicit LeitorFuzz(const QString &nomeOrigem)
        : m_pasta(QDir::tempPath() + QStringLiteral("/quiltora-fuzz-leitor-XXXXXX")),
          m_origem(m_pasta.filePath(nomeOrigem)), m_destino(m_pasta.filePath(QStringLiteral("DESTINO.BBL")))
    {
        Exigir(m_pasta.isValid(), "pasta temporária");
    }

    void Ler(LeitorBiblia leitor, const std::uint8_t *dados, std::size_t tamanho)
    {
        const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
        {
            QFile arquivo(m_origem);
            Exigir(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate), "origem gravada");
            Exigir(arquivo.write(bytes) == bytes.size(), "origem gravada por inteiro");
        }
        int versiculos = -1;
        {
            EscritorBiblia escritor(m_destino);
            ColetorVersiculos coletor(escritor);
            try {
                leitor(m_origem, coletor);
                Exigir(coletor.Livros() <= ULTIMO_LIVRO, "no máximo 78 livros");
                Exigir(coletor.Livros() <= coletor.Capitulos(), "cada livro com ao menos um capítulo");
                Exigir(coletor.Capitulos() <= coletor.Versiculos(), "cada capítulo com ao menos um versículo");
                Exigir(coletor.VersiculosVazios() >= 0 && coletor.VersiculosIgnorados() >= 0, "contagens");
                if (coletor.Versiculos() > 0) {
                    escritor.Concluir();
                    versiculos = coletor.Versiculos();
                }
            } catch (const ErroImportacao &erro) {
                Exigir(!erro.Mensagem.trimmed().isEmpty(), "uma falha diz o motivo");
            }
        }
        QFile origem(m_origem);
        Exigir(origem.open(QIODevice::ReadOnly) && origem.readAll() == bytes, "origem só lida");
        origem.close();
        if (versiculos >= 0)
            ExigirBiblia(versiculos);
        QFile::remove(m_destino);
        Exigir(QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                   == QStringList{QFileInfo(m_origem).fileName()},
               "nada deixado na pasta além da origem");
    }

private:
    // The finished file opens in the program's engine with the verses the collector counted.
    void ExigirBiblia(int versiculos)
    {
        BancoBiblia banco;
        try {
            banco.Abrir(m_destino);
            banco.Pesquisar({});
        } catch (const ErroNumerado &) {
            Exigir(false, "a Bíblia gravada abre");
        }
        Exigir(banco.ConsultaAtual()->ContagemRegistros() == versiculos, "todos os versículos contados gravados");
    }

    QTemporaryDir m_pasta;
    QString m_origem;
    QString m_destino;
};
