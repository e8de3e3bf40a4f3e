#include "platform/session/bus_failure.h"

QString BusFailure(const QDBusError& error) {
    return error.name() + QLatin1String(": ") + error.message();
}
