// The system clipboard (the X11 CLIPBOARD selection), text only. Taking the clipboard from a
// program that has just copied can need a round trip to the X server; the text is then set again
// when its answer comes, without waiting for it here.
#pragma once

#include "pesquisa/area_transferencia.h"

#include <QObject>

#include <memory>
#include <optional>

class EventoDaPropriedade;

class AreaTransferenciaQt : public AreaTransferencia {
public:
    AreaTransferenciaQt();
    ~AreaTransferenciaQt() override;
    AreaTransferenciaQt(const AreaTransferenciaQt &) = delete;
    AreaTransferenciaQt &operator=(const AreaTransferenciaQt &) = delete;

    QString Texto() const override;
    void DefinirTexto(const QString &texto) override;
    void Limpar() override;
    // A text waits for the X server's answer before it is set again.
    bool Pendente() const { return m_pendente.has_value(); }

private:
    void RepetirPendente();

    std::unique_ptr<QObject> m_contexto;   // what the queued calls and the timer belong to
    std::unique_ptr<EventoDaPropriedade> m_filtro;
    bool m_filtroInstalado = false;
    std::optional<QString> m_pendente;
    quint64 m_pedidos = 0;
};
