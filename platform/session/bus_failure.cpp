/*
 * Sends bus calls without waiting and hands the text of a failure to the caller's callback; a call
 * that succeeds is not reported.
 */
#include "platform/session/bus_failure.h"

#include <QDBusPendingCallWatcher>
#include <utility>

QString BusFailure(const QDBusError& error) {
    return error.name() + QLatin1String(": ") + error.message();
}

void CallTellingFailure(const QDBusConnection& bus, const QDBusMessage& call, QObject* context,
                        std::function<void(const QString& why)> tell) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, tell = std::move(tell)] {
                         // The watcher is still emitting its signal here, so its deletion is left
                         // to the event loop.
                         watcher->deleteLater();
                         if (watcher->isError()) {
                             tell(BusFailure(watcher->error()));
                         }
                     });
}
