#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QMetaType>
#include <QString>

// A menu event as a StatusNotifierItem host sends it to com.canonical.dbusmenu, (isvu): the entry,
// what happened ("clicked"), its data and its time. Registered with qDBusRegisterMetaType, alone
// and in a list, for EventGroup.
struct HostMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

Q_DECLARE_METATYPE(HostMenuEvent)

inline QDBusArgument& operator<<(QDBusArgument& argument, const HostMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}
inline const QDBusArgument& operator>>(const QDBusArgument& argument, HostMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}
