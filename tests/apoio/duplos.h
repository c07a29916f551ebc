// Test doubles of the seams a search reaches: messages, caption and bar, clipboard, clock.
#pragma once

#include "nucleo/mensagens.h"
#include "nucleo/opcoes.h"
#include "pesquisa/andamento.h"
#include "pesquisa/area_transferencia.h"
#include "pesquisa/relogio.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MensagensMemoria : public Mensagens {
public:
    struct Mensagem {
        QString Tipo;   // "aviso", "erro", "informacao"
        QString Texto;
        QString Titulo;
    };
    void Aviso(const QString &texto, const QString &titulo) override { Lista.append({QStringLiteral("aviso"), texto, titulo}); }
    void Erro(const QString &texto, const QString &titulo) override { Lista.append({QStringLiteral("erro"), texto, titulo}); }
    void Informacao(const QString &texto, const QString &titulo) override
    {
        Lista.append({QStringLiteral("informacao"), texto, titulo});
    }
    QList<Mensagem> Lista;
};

// Records every caption and bar change; can cancel the running search at a chosen call.
class AndamentoMemoria : public Andamento {
public:
    explicit AndamentoMemoria(EstadoPrograma &estado) : m_estado(estado) {}

    void MostrarStatus(const QString &texto) override
    {
        Status.append(texto);
        ServirEventos();
    }
    void ServirEventos() override
    {
        ++EventosServidos;
        if (AoServir)
            AoServir();
    }
    bool Ampulheta() const override { return m_ampulheta; }
    void DefinirAmpulheta(bool ativa) override
    {
        m_ampulheta = ativa;
        Ponteiros.append(ativa);
    }

    // Sets PesquisaCancelada at the n-th step of the bar (1 = the first AvancarMarcador).
    void CancelarNoPasso(int n) { m_cancelarNoPasso = n; }

    QStringList Status;
    QList<bool> Ponteiros;
    QStringList Barras;   // "visible|tag|bar" after each change
    int Passos = 0;
    int EventosServidos = 0;
    std::function<void()> AoServir;

protected:
    void BarraMudou() override
    {
        Barras.append((BarraVisivel() ? QStringLiteral("1|") : QStringLiteral("0|")) + Tag() + u'|' + Barra());
        if (Tag().endsWith(QStringLiteral("!0")) && Barra().isEmpty())
            return;   // a bar that just started is not a step
        if (BarraVisivel() && ++Passos == m_cancelarNoPasso)
            m_estado.PesquisaCancelada = -1;
    }

private:
    EstadoPrograma &m_estado;
    bool m_ampulheta = false;
    int m_cancelarNoPasso = -1;
};

class AreaTransferenciaMemoria : public AreaTransferencia {
public:
    QString Texto() const override { return m_texto; }
    void DefinirTexto(const QString &texto) override
    {
        m_texto = texto;
        ++Escritas;
    }
    void Limpar() override { m_texto.clear(); }
    int Escritas = 0;

private:
    QString m_texto;
};

// Hands out the given times in order, then repeats the last one.
class RelogioFixo : public Relogio {
public:
    QDateTime Agora() const override
    {
        if (Horas.isEmpty())
            return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QDateTime hora = Horas.at(qMin<qsizetype>(m_proxima, Horas.size() - 1));
        ++m_proxima;
        return hora;
    }
    QList<QDateTime> Horas;

private:
    mutable qsizetype m_proxima = 0;
};
