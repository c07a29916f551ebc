// The clock behind the statistics block, so tests can fix the times.
#pragma once

#include <QDateTime>

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual QDateTime Agora() const { return QDateTime::currentDateTime(); }
};
