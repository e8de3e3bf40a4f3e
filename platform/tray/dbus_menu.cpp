#include "platform/tray/dbus_menu.h"

#include <QAction>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QEvent>
#include <QMenu>
#include <QMetaObject>
#include <QTimer>

namespace {

// An entry and its properties, (ia{sv}).
struct MenuItem {
    int id = 0;
    QVariantMap properties;
};
// An entry with its properties and the entries under it, (ia{sv}av), each child in a variant.
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};
// An event from the host, (isvu): the entry, what happened ("clicked"), its data and its time.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

}  // namespace

Q_DECLARE_METATYPE(MenuItem)
Q_DECLARE_METATYPE(MenuLayout)
Q_DECLARE_METATYPE(MenuEvent)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout& child : layout.children) {
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}
// Hosts send no layouts; the children are passed over.
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& layout) {
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

// Only the properties asked for; all of them when none are named.
QVariantMap Filtered(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty()) {
        return properties;
    }
    QVariantMap filtered;
    for (const QString& name : names) {
        if (properties.contains(name)) {
            filtered.insert(name, properties.value(name));
        }
    }
    return filtered;
}

// The properties that differ from the defaults of the protocol.
QVariantMap EntryProperties(const QAction& entry) {
    if (entry.isSeparator()) {
        return {{QStringLiteral("type"), QStringLiteral("separator")},
                {QStringLiteral("visible"), entry.isVisible()}};
    }
    // An underscore marks an access key there; the entries here have none.
    QString label = entry.text();
    label.replace(u'_', QLatin1String("__"));
    return {{QStringLiteral("label"), label},
            {QStringLiteral("visible"), entry.isVisible()},
            {QStringLiteral("enabled"), entry.isEnabled()}};
}

}  // namespace

// com.canonical.dbusmenu, version 3, for the menu of its parent.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

public:
    explicit DBusMenuAdaptor(DBusMenu& menu) : QDBusAbstractAdaptor(&menu), menu_(menu) {
        connect(&menu, &DBusMenu::changed, this,
                [this] { emit LayoutUpdated(menu_.Revision(), 0); });
    }

    uint Version() const { return 3; }
    QString TextDirection() const {
        return menu_.Menu().layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
    }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   MenuLayout& layout) {
        layout = {parentId, Filtered(Properties(parentId), propertyNames), {}};
        if (parentId == 0 && recursionDepth != 0) {
            const QList<QAction*> entries = menu_.Menu().actions();
            for (int id = 1; id <= entries.size(); ++id) {
                layout.children.append({id, Filtered(Properties(id), propertyNames), {}});
            }
        }
        return menu_.Revision();
    }

    QList<MenuItem> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
        QList<MenuItem> items;
        for (const int id : ids) {
            if (id == 0 || menu_.Entry(id)) {
                items.append({id, Filtered(Properties(id), propertyNames)});
            }
        }
        return items;
    }

    // A property the entry lacks has no value to send, and the host an error to read rather than
    // an answer that never comes.
    QDBusVariant GetProperty(int id, const QString& name) {
        const QVariantMap properties = Properties(id);
        if (!properties.contains(name)) {
            // Qt D-Bus gives the call's context to the adaptor's parent.
            menu_.sendErrorReply(QDBusError::InvalidArgs,
                                 QStringLiteral("entry %1 has no property %2").arg(id).arg(name));
            return {};
        }
        return QDBusVariant(properties.value(name));
    }

    void Event(int id, const QString& eventId, const QDBusVariant& /*data*/, uint /*timestamp*/) {
        if (eventId != QLatin1String("clicked")) {
            return;
        }
        if (QAction* entry = menu_.Entry(id); entry && entry->isVisible() && entry->isEnabled()) {
            // After the host has its answer: the choice may end the program.
            QMetaObject::invokeMethod(entry, &QAction::trigger, Qt::QueuedConnection);
        }
    }

    QList<int> EventGroup(const QList<MenuEvent>& events) {
        QList<int> unknown;
        for (const MenuEvent& event : events) {
            if (event.id != 0 && !menu_.Entry(event.id)) {
                unknown.append(event.id);
            }
            Event(event.id, event.eventId, event.data, event.timestamp);
        }
        return unknown;
    }

    // The menu is always up to date.
    bool AboutToShow(int /*id*/) { return false; }
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& unknown) {
        for (const int id : ids) {
            if (id != 0 && !menu_.Entry(id)) {
                unknown.append(id);
            }
        }
        return {};
    }

signals:
    void LayoutUpdated(uint revision, int parent);

private:
    QVariantMap Properties(int id) const {
        if (const QAction* entry = menu_.Entry(id)) {
            return EntryProperties(*entry);
        }
        return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    }

    DBusMenu& menu_;
};

DBusMenu::DBusMenu(QMenu& menu) : menu_(menu) {
    qDBusRegisterMetaType<MenuItem>();
    qDBusRegisterMetaType<QList<MenuItem>>();
    qDBusRegisterMetaType<MenuLayout>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
    // Qt D-Bus finds a slot's arguments by the names its declaration gives their types; a list of
    // a type of this file's own is known by another name ("QList<{anonymous}::MenuEvent>") unless
    // given this one, and no EventGroup call would find its slot.
    qRegisterMetaType<QList<MenuEvent>>("QList<MenuEvent>");
    new DBusMenuAdaptor(*this);
    menu_.installEventFilter(this);
}

bool DBusMenu::Export(QDBusConnection& bus) {
    return bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors);
}

void DBusMenu::Withdraw(QDBusConnection& bus) {
    bus.unregisterObject(kPath);
}

QAction* DBusMenu::Entry(int id) const {
    const QList<QAction*> entries = menu_.actions();
    return id >= 1 && id <= entries.size() ? entries.at(id - 1) : nullptr;
}

// Entries shown and hidden together make one change for the host.
bool DBusMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
            if (!changePending_) {
                changePending_ = true;
                QTimer::singleShot(0, this, [this] {
                    changePending_ = false;
                    ++revision_;
                    emit changed();
                });
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

#include "dbus_menu.moc"
