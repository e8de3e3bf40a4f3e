// The program's faces on the session bus as any program of the session may call them: the tray
// icon's StatusNotifierItem and its menu, and org.freedesktop.Application, called with any
// arguments, of the right types or not, over a bus connection within this process, so that Qt's
// own reading of the messages runs; and the notification server's signals with any id, key and
// token, handed to the slots that Qt connects them to (a connection without a bus daemon carries
// no sender for them to match). Each input is a few such calls in a row. Nothing may crash, and
// nothing may reach the program but what the call asks: a click on the icon, a choice of an entry
// that the menu shows, a request to come forward, a choice that the notification offers.

#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QEventLoop>
#include <QMenu>
#include <QMetaObject>
#include <array>
#include <cstdlib>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "platform/desktop/desktop_notification.h"
#include "platform/session/freedesktop_application.h"
#include "platform/tray/dbus_menu.h"
#include "platform/tray/status_notifier_item.h"
#include "support/host_menu_event.h"

namespace {

// The notification server, as far as the program's notification asks it.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    uint shownId = 0;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions")}; }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
                const QStringList&, const QVariantMap&, int) {
        return ++shownId;
    }
    void CloseNotification(uint) {}
};

// A string as the bus carries it, which ends at a zero.
QString TakeString(FuzzInput& input) {
    std::string_view text = input.TakeText();
    text = text.substr(0, text.find('\0'));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The D-Bus types a caller may send, by their signatures.
enum class Type {
    Int,
    Uint,
    String,
    Bool,
    Long,
    Double,
    Byte,
    Bytes,
    Path,
    Signature,
    Strings,
    Ints,
    Map,
    List,
    Variant,
    Event,
    Events
};
constexpr int kTypes = static_cast<int>(Type::Events) + 1;

QVariant TakeValue(FuzzInput& input, Type type, int depth = 0);

Type TakeType(FuzzInput& input) {
    return static_cast<Type>(input.TakeIndex(kTypes));
}

// A value of any type; containers only a few deep.
QVariant TakeAnyValue(FuzzInput& input, int depth) {
    const Type type = TakeType(input);
    return depth < 3 ? TakeValue(input, type, depth + 1) : TakeValue(input, Type::Int);
}

HostMenuEvent TakeEvent(FuzzInput& input, int depth) {
    HostMenuEvent event;
    event.id = input.Take<std::int8_t>();
    event.eventId = TakeString(input);
    event.data = QDBusVariant(TakeAnyValue(input, depth));
    event.timestamp = input.Take<std::uint32_t>();
    return event;
}

QVariant TakeValue(FuzzInput& input, Type type, int depth) {
    const std::size_t count = input.Take<std::uint8_t>() % 4;
    switch (type) {
        case Type::Int:
            return input.Take<std::int32_t>();
        case Type::Uint:
            return input.Take<std::uint32_t>();
        case Type::String:
            return TakeString(input);
        case Type::Bool:
            return input.Take<std::uint8_t>() % 2 == 1;
        case Type::Long:
            return QVariant::fromValue(input.Take<qlonglong>());
        case Type::Double:
            return static_cast<double>(input.Take<std::int32_t>()) / 7;
        case Type::Byte:
            return QVariant::fromValue(input.Take<uchar>());
        case Type::Bytes:
            return TakeString(input).toUtf8();
        // Only valid paths and signatures: libdbus ends the process that writes any other inside
        // a container.
        case Type::Path:
            return QVariant::fromValue(
                QDBusObjectPath(QStringLiteral("/p%1").arg(input.Take<std::uint8_t>())));
        case Type::Signature:
            return QVariant::fromValue(
                QDBusSignature(std::array{"i", "s", "a{sv}", "(isvu)"}.at(input.TakeIndex(4))));
        case Type::Variant:
            return QVariant::fromValue(QDBusVariant(TakeAnyValue(input, depth)));
        case Type::Event:
            return QVariant::fromValue(TakeEvent(input, depth));
        default:
            break;
    }
    QStringList strings;
    QList<int> ints;
    QVariantMap map;
    QVariantList list;
    QList<HostMenuEvent> events;
    for (std::size_t i = 0; i < count; ++i) {
        switch (type) {
            case Type::Strings:
                strings.append(TakeString(input));
                break;
            case Type::Ints:
                ints.append(input.Take<std::int8_t>());
                break;
            case Type::Map:
                map.insert(TakeString(input), TakeAnyValue(input, depth));
                break;
            case Type::List:
                list.append(QVariant::fromValue(QDBusVariant(TakeAnyValue(input, depth))));
                break;
            default:
                events.append(TakeEvent(input, depth));
                break;
        }
    }
    switch (type) {
        case Type::Strings:
            return strings;
        case Type::Ints:
            return QVariant::fromValue(ints);
        case Type::Map:
            return map;
        case Type::List:
            return list;
        default:
            return QVariant::fromValue(events);
    }
}

struct Method {
    const char* interface;
    const char* name;
    std::vector<Type> arguments;
};

struct Face {
    QString path;
    std::vector<Method> methods;
};

const char* const kProperties = "org.freedesktop.DBus.Properties";
const char* const kIntrospectable = "org.freedesktop.DBus.Introspectable";

std::vector<Method> WithStandardMethods(std::vector<Method> methods) {
    methods.push_back({kProperties, "Get", {Type::String, Type::String}});
    methods.push_back({kProperties, "GetAll", {Type::String}});
    methods.push_back({kProperties, "Set", {Type::String, Type::String, Type::Variant}});
    methods.push_back({kIntrospectable, "Introspect", {}});
    return methods;
}

// The program in miniature: the tray's menu with entries shown, hidden and disabled, the icon, the
// freedesktop application and the alert's notification, on one end of a connection; the other
// program of the session, and the notification server, on the other.
class Program : public QObject {
public:
    Program() {
        qDBusRegisterMetaType<HostMenuEvent>();
        qDBusRegisterMetaType<QList<HostMenuEvent>>();
        for (const char* text : {"shown", "also shown", "hidden", "disabled"}) {
            QAction* entry = menu_.addAction(QString::fromLatin1(text));
            const int id = static_cast<int>(menu_.actions().size());
            connect(entry, &QAction::triggered, this, [this, id] { triggered_.append(id); });
        }
        menu_.addSeparator();
        menu_.actions().at(2)->setVisible(false);
        menu_.actions().at(3)->setEnabled(false);
        connect(&item_, &TrayIcon::clicked, this,
                [this](const QString& token) { clicks_.append(token); });
        connect(
            &notification_, &AlertNotification::showAlertRequested, this,
            [this](const QString& token) { choices_.append(QStringLiteral("default ") + token); });
        connect(&notification_, &AlertNotification::stopRequested, this,
                [this] { choices_.append(QStringLiteral("stop")); });
        connect(&notification_, &AlertNotification::snoozeRequested, this,
                [this] { choices_.append(QStringLiteral("snooze")); });

        if (!dbusMenu_.Export(program_) ||
            !program_.registerObject(QStringLiteral("/StatusNotifierItem"), &item_,
                                     QDBusConnection::ExportAdaptors) ||
            !program_.registerObject(kApplicationPath, &application_,
                                     QDBusConnection::ExportAllSlots) ||
            !caller_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server_,
                                    QDBusConnection::ExportAllSlots)) {
            qFatal("the objects could not be offered on the connection");
        }
    }

    // Every input starts from the same state, so that what it finds it finds alone.
    void Run(FuzzInput& input) {
        item_.ProvideActivationToken(QString());
        clickToken_.clear();
        ShowNotification();
        for (int call = 0; call < 8 && !input.Empty(); ++call) {
            const std::size_t face = input.TakeIndex(4);
            if (face == 3) {
                SignalNotification(input);
            } else {
                CallFace(faces_.at(face), input);
            }
        }
        // What the program let go of (its answered calls' watchers) goes as in its event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    static inline const QString kApplicationPath = QStringLiteral("/org/example/tadhkir");

    static QDBusConnection Accepted(QDBusServer& server, QDBusConnection& caller) {
        std::optional<QDBusConnection> accepted;
        connect(&server, &QDBusServer::newConnection, &server,
                [&accepted](const QDBusConnection& connection) { accepted = connection; });
        caller = QDBusConnection::connectToPeer(server.address(), QStringLiteral("caller"));
        while (!accepted) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return *accepted;
    }

    static QDBusMessage Await(const QDBusPendingCall& call) {
        QDBusPendingCallWatcher watcher(call);
        if (!watcher.isFinished()) {
            QEventLoop loop;
            connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return watcher.reply();
    }

    // A notification of its own for every input, as the alert shows one.
    void ShowNotification() {
        const uint shown = server_.shownId;
        notification_.Show(QStringLiteral("title"), QStringLiteral("message"));
        while (server_.shownId == shown) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The server's answer, with the id, comes before the answer to a later call.
        Await(program_.asyncCall(QDBusMessage::createMethodCall(
            QString(), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"))));
        open_ = true;
        token_.clear();
    }

    void SignalNotification(FuzzInput& input) {
        const std::uint8_t signal = input.Take<std::uint8_t>();
        const uint id = signal & 4 ? server_.shownId : input.Take<std::uint32_t>();
        const bool current = open_ && id == server_.shownId;
        switch (signal % 3) {
            case 0: {
                const QString token = TakeString(input);
                QMetaObject::invokeMethod(&notification_, "OnActivationToken", Q_ARG(uint, id),
                                          Q_ARG(QString, token));
                if (current) {
                    token_ = token;
                }
                break;
            }
            case 1: {
                const QString key = TakeString(input);
                QMetaObject::invokeMethod(&notification_, "OnActionInvoked", Q_ARG(uint, id),
                                          Q_ARG(QString, key));
                QStringList expected;
                if (current) {
                    if (key == QLatin1String("default")) {
                        expected.append(QStringLiteral("default ") + token_);
                    } else if (key == QLatin1String("stop") || key == QLatin1String("snooze")) {
                        expected.append(key);
                    }
                    token_.clear();
                }
                if (std::exchange(choices_, {}) != expected) {
                    abort();
                }
                break;
            }
            default:
                QMetaObject::invokeMethod(&notification_, "OnNotificationClosed", Q_ARG(uint, id),
                                          Q_ARG(uint, input.Take<std::uint32_t>()));
                open_ = open_ && !current;
                break;
        }
        if (!choices_.isEmpty()) {
            abort();
        }
    }

    void CallFace(const Face& face, FuzzInput& input) {
        const Method& method = face.methods.at(input.TakeIndex(face.methods.size()));
        // Mostly the arguments the method takes; otherwise any.
        std::vector<Type> types = method.arguments;
        if (input.Take<std::uint8_t>() % 4 == 0) {
            types.resize(input.Take<std::uint8_t>() % 4);
            for (Type& type : types) {
                type = TakeType(input);
            }
        }
        QVariantList arguments;
        for (const Type type : types) {
            arguments.append(TakeValue(input, type));
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QString(), face.path,
                                                           QString::fromLatin1(method.interface),
                                                           QString::fromLatin1(method.name));
        call.setArguments(arguments);
        const QDBusMessage reply = Await(caller_.asyncCall(call));
        // A value Qt cannot write (an object path that is none) keeps the call from leaving.
        const bool sent = reply.type() != QDBusMessage::ErrorMessage ||
                          reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.Failed");
        const bool taken = sent && types == method.arguments;
        const QStringList expectedClicks = ExpectedClicks(face, method, taken, arguments);
        const QList<int> expectedTriggers = ExpectedTriggers(face, method, taken, arguments);
        const int expectedActivations =
            taken && &face == &faces_.at(2) &&
                    QLatin1String(method.interface) == QLatin1String("org.freedesktop.Application")
                ? 1
                : 0;
        menu_.hide();
        // The menu's entries are triggered after the answer.
        QCoreApplication::processEvents();
        if (std::exchange(clicks_, {}) != expectedClicks ||
            std::exchange(triggered_, {}) != expectedTriggers ||
            std::exchange(activations_, 0) != expectedActivations) {
            qCritical() << "unexpected effects of" << call << "answered" << reply;
            abort();
        }
    }

    // A click on the icon, with the token handed over since the last.
    QStringList ExpectedClicks(const Face& face, const Method& method, bool taken,
                               const QVariantList& arguments) {
        if (&face != &faces_.at(1) || !taken) {
            return {};
        }
        if (qstrcmp(method.name, "ProvideXdgActivationToken") == 0) {
            clickToken_ = arguments.at(0).toString();
        } else if (qstrcmp(method.name, "Activate") == 0) {
            return {std::exchange(clickToken_, QString())};
        }
        return {};
    }

    // The entries clicked that the menu shows, and only those.
    QList<int> ExpectedTriggers(const Face& face, const Method& method, bool taken,
                                const QVariantList& arguments) {
        if (&face != &faces_.at(0) || !taken) {
            return {};
        }
        QList<HostMenuEvent> events;
        if (qstrcmp(method.name, "Event") == 0) {
            events.append({arguments.at(0).toInt(), arguments.at(1).toString(), {}, 0});
        } else if (qstrcmp(method.name, "EventGroup") == 0) {
            events = arguments.at(0).value<QList<HostMenuEvent>>();
        }
        QList<int> triggers;
        for (const HostMenuEvent& event : events) {
            const QAction* entry = dbusMenu_.Entry(event.id);
            // A separator chosen is no choice: the program listens to none.
            if (event.eventId == QLatin1String("clicked") && entry && entry->isVisible() &&
                entry->isEnabled() && !entry->isSeparator()) {
                triggers.append(event.id);
            }
        }
        return triggers;
    }

    QDBusServer server_bus_;
    QDBusConnection caller_{QString()};
    QDBusConnection program_{Accepted(server_bus_, caller_)};
    NotificationServer server_;
    QMenu menu_;
    DBusMenu dbusMenu_{menu_};
    StatusNotifierItem item_{QIcon(), menu_, program_};
    FreedesktopApplication application_{[this](const LaunchToken&) {
        ++activations_;
    }};
    DesktopNotification notification_{program_};

    const std::array<Face, 3> faces_{{
        {DBusMenu::kPath,
         WithStandardMethods({
             {"com.canonical.dbusmenu", "GetLayout", {Type::Int, Type::Int, Type::Strings}},
             {"com.canonical.dbusmenu", "GetGroupProperties", {Type::Ints, Type::Strings}},
             {"com.canonical.dbusmenu", "GetProperty", {Type::Int, Type::String}},
             {"com.canonical.dbusmenu",
              "Event",
              {Type::Int, Type::String, Type::Variant, Type::Uint}},
             {"com.canonical.dbusmenu", "EventGroup", {Type::Events}},
             {"com.canonical.dbusmenu", "AboutToShow", {Type::Int}},
             {"com.canonical.dbusmenu", "AboutToShowGroup", {Type::Ints}},
         })},
        {QStringLiteral("/StatusNotifierItem"),
         WithStandardMethods({
             {"org.kde.StatusNotifierItem", "Activate", {Type::Int, Type::Int}},
             {"org.kde.StatusNotifierItem", "SecondaryActivate", {Type::Int, Type::Int}},
             {"org.kde.StatusNotifierItem", "ContextMenu", {Type::Int, Type::Int}},
             {"org.kde.StatusNotifierItem", "Scroll", {Type::Int, Type::String}},
             {"org.kde.StatusNotifierItem", "ProvideXdgActivationToken", {Type::String}},
         })},
        {kApplicationPath, WithStandardMethods({
                               {"org.freedesktop.Application", "Activate", {Type::Map}},
                               {"org.freedesktop.Application", "Open", {Type::Strings, Type::Map}},
                               {"org.freedesktop.Application",
                                "ActivateAction",
                                {Type::String, Type::List, Type::Map}},
                           })},
    }};

    QList<int> triggered_;
    QStringList clicks_;
    QStringList choices_;
    int activations_ = 0;
    QString clickToken_;
    // The notification shown and not closed by the server, and the token it handed over.
    bool open_ = false;
    QString token_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No display: the menu is a widget.
    static int argc = 1;
    static char name[] = "fuzz_desktop_bus";
    static char* argv[] = {name, nullptr};
    static QApplication* application =
        (qputenv("QT_QPA_PLATFORM", "offscreen"), new QApplication(argc, argv));
    static Program* program = new Program;
    Q_UNUSED(application);
    FuzzInput input(data, size);
    program->Run(input);
    return 0;
}

#include "fuzz_desktop_bus.moc"
