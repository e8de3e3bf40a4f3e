#pragma once

#include <QDBusError>
#include <QString>

// Why a call on the bus failed, as the bus or the service tells it: "the error's name: its
// message".
QString BusFailure(const QDBusError& error);
