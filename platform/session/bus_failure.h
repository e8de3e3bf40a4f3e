#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <functional>

class QObject;

// Why a call on the bus failed, as the bus or the service tells it: "the error's name: its
// message".
QString BusFailure(const QDBusError& error);

// Sends `call` without waiting for the answer; should the call fail, `tell` hears why, in
// BusFailure's words, as long as `context` lives.
void CallTellingFailure(const QDBusConnection& bus, const QDBusMessage& call, QObject* context,
                        std::function<void(const QString& why)> tell);
