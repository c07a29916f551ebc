// The small Bible the engine targets search, written once per process with the program's own
// writer into a temporary folder, and the checks that nothing changed it or wrote beside it.
#pragma once

#include "entrada_fuzz.h"

#include "apoio/biblia_teste.h"

#include <QDir>
#include <QTemporaryDir>

class BibliaFuzz {
public:
    BibliaFuzz() : m_pasta(QDir::tempPath() + QStringLiteral("/quiltora-fuzz-XXXXXX"))
    {
        Exigir(m_pasta.isValid(), "pasta temporária");
        QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
        // A one-chapter book, a verse with an apostrophe and digits, and a null text.
        versiculos.append({65, 1, 3, QStringLiteral("Amados, procurando eu escrever-vos com toda a diligência"), false});
        versiculos.append({19, 23, 1, QStringLiteral("O SENHOR é o meu pastor; nada me faltará. 'Selá' 1:2 #3"), false});
        versiculos.append({66, 22, 21, QString(), true});
        m_caminho = biblia_teste::CriarBiblia(m_pasta.filePath(QStringLiteral("fuzz.BBL")), versiculos);
        m_hash = biblia_teste::Hash(m_caminho);
        m_conteudo = Conteudo();
    }

    QString Caminho() const { return m_caminho; }
    QString Pasta() const { return m_pasta.path(); }

    // The Bible byte for byte as written, and nothing new beside it (no journal, no attached file).
    void ExigirIntacta() const
    {
        Exigir(biblia_teste::Hash(m_caminho) == m_hash, "arquivo da Bíblia inalterado");
        Exigir(Conteudo() == m_conteudo, "nada gravado na pasta da Bíblia");
    }

private:
    QStringList Conteudo() const
    {
        return QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_pasta;
    QString m_caminho;
    QByteArray m_hash;
    QStringList m_conteudo;
};
