// In-memory settings store for tests: values by section and key, every read and write recorded in
// order, and a switch that makes reads or writes fail like a store that cannot be reached. As the
// store under a Preferencias it also counts its whole reads and its writes in one go (each value
// of one is recorded as a write too), and it counts the saves asked of it when it is the windows'
// store itself.
#pragma once

#include "nucleo/configuracao.h"
#include "nucleo/erros.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class ConfiguracaoMemoria : public ArmazemConfiguracao {
public:
    struct Acesso {
        bool gravacao = false;   // false for a read
        QString secao;
        QString chave;
        QString valor;           // the default given to a read, the value given to a write
        bool operator==(const Acesso &) const = default;
        // Readable failure messages in QCOMPARE: «ler PESQUISA/ASPAS [0]».
        friend char *toString(const Acesso &acesso)
        {
            const QString texto = (acesso.gravacao ? QStringLiteral("gravar ") : QStringLiteral("ler "))
                + acesso.secao + u'/' + acesso.chave + QStringLiteral(" [") + acesso.valor + u']';
            return qstrdup(texto.toUtf8().constData());
        }
    };

    // Every call is recorded, a failing one too, before it is served.
    QString Ler(const QString &secao, const QString &chave, const QString &padrao = QString()) override
    {
        Registrar({false, secao, chave, padrao});
        if (m_erroLeitura != 0)
            throw ErroNumerado{m_erroLeitura};
        const auto valor = m_valores.constFind({secao, chave});
        return valor == m_valores.constEnd() ? padrao : *valor;
    }

    void Gravar(const QString &secao, const QString &chave, const QString &valor) override
    {
        ++m_avulsas;
        Registrar({true, secao, chave, valor});
        if (m_erroGravacao != 0)
            throw ErroNumerado{m_erroGravacao};
        m_valores.insert({secao, chave}, valor);
    }

    QList<ValorConfiguracao> LerTodos() override
    {
        ++m_leiturasCompletas;
        if (m_erroLeitura != 0)
            throw ErroNumerado{m_erroLeitura};
        QList<ValorConfiguracao> valores;
        for (auto valor = m_valores.constBegin(); valor != m_valores.constEnd(); ++valor)
            valores.append({valor.key().first, valor.key().second, valor.value()});
        return valores;
    }

    void GravarVarios(const QList<ValorConfiguracao> &valores) override
    {
        ++m_lotes;
        for (const ValorConfiguracao &valor : valores)
            Registrar({true, valor.Secao, valor.Chave, valor.Valor});
        if (m_erroGravacao != 0)
            throw ErroNumerado{m_erroGravacao};
        for (const ValorConfiguracao &valor : valores)
            m_valores.insert({valor.Secao, valor.Chave}, valor.Valor);
    }

    void Salvar() override { ++m_salvamentos; }

    // Set-up and inspection for the test; none of these is recorded.
    void Definir(const QString &secao, const QString &chave, const QString &valor)
    {
        m_valores.insert({secao, chave}, valor);
    }
    bool Contem(const QString &secao, const QString &chave) const { return m_valores.contains({secao, chave}); }
    QString Valor(const QString &secao, const QString &chave) const { return m_valores.value({secao, chave}); }
    qsizetype QuantidadeDeChaves() const { return m_valores.size(); }

    const QList<Acesso> &Acessos() const { return m_acessos; }
    // "SECAO/CHAVE" of each read, in order.
    QStringList Leituras() const { return Listar(false, false); }
    // "SECAO/CHAVE=valor" of each write, in order.
    QStringList Gravacoes() const { return Listar(true, true); }
    void LimparAcessos() { m_acessos.clear(); }
    // How many LerTodos, GravarVarios and Salvar calls there were, failed ones too.
    int LeiturasCompletas() const { return m_leiturasCompletas; }
    int Lotes() const { return m_lotes; }
    int Salvamentos() const { return m_salvamentos; }
    // Writes of a single value (Gravar), not those of a GravarVarios.
    int GravacoesAvulsas() const { return m_avulsas; }

    // From now on every read (write) throws ErroNumerado{numero}; 0 serves them again.
    void FalharLeituras(int numero) { m_erroLeitura = numero; }
    void FalharGravacoes(int numero) { m_erroGravacao = numero; }

    // Called with each access as it is recorded: lets a test look at the world between two calls.
    void DefinirAoAcessar(std::function<void(const Acesso &)> funcao) { m_aoAcessar = std::move(funcao); }

private:
    void Registrar(const Acesso &acesso)
    {
        m_acessos.append(acesso);
        if (m_aoAcessar)
            m_aoAcessar(acesso);
    }

    QStringList Listar(bool gravacoes, bool comValor) const
    {
        QStringList lista;
        for (const Acesso &acesso : m_acessos) {
            if (acesso.gravacao != gravacoes)
                continue;
            QString texto = acesso.secao + u'/' + acesso.chave;
            if (comValor)
                texto += u'=' + acesso.valor;
            lista.append(texto);
        }
        return lista;
    }

    QHash<std::pair<QString, QString>, QString> m_valores;
    QList<Acesso> m_acessos;
    int m_erroLeitura = 0;
    int m_erroGravacao = 0;
    int m_leiturasCompletas = 0;
    int m_lotes = 0;
    int m_salvamentos = 0;
    int m_avulsas = 0;
    std::function<void(const Acesso &)> m_aoAcessar;
};
