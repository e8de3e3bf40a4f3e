/*
 * Shows one desktop notification at a time through a chain of asynchronous D-Bus calls: Show()
 * asks for the server's capabilities, their answer starts Notify(), and its answer brings the id
 * that Close() and the incoming signals need. Until that id arrives there is nothing to close, so
 * showing_ and generation_ tell a late answer whether it is still wanted. The server's signals
 * come in through three slots, which ignore ids other than id_ and turn the chosen action into one
 * of the base class's Qt signals.
 */
#include "platform/desktop/desktop_notification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QStringList>
#include <utility>

#include "platform/session/application_id.h"
#include "platform/session/bus_failure.h"

namespace {

// Why the alert's notification did not show, or its choices do not come back: silent unless
// turned on.
Q_LOGGING_CATEGORY(lcNotification, "tadhkir.notification", QtCriticalMsg)

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
const QString kStopAction = QStringLiteral("stop");
const QString kSnoozeAction = QStringLiteral("snooze");
// An unsigned char because the protocol's urgency hint is a byte; an int would travel as another
// D-Bus type.
constexpr unsigned char kUrgencyCritical = 2;
constexpr int kNeverExpires = 0;

QDBusMessage Call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

}  // namespace

DesktopNotification::DesktopNotification(QDBusConnection bus) : bus_(std::move(bus)) {
    const bool listening =
        bus_.connect(kService, kPath, kInterface, QStringLiteral("ActivationToken"), this,
                     SLOT(OnActivationToken(uint, QString))) &&
        bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                     SLOT(OnActionInvoked(uint, QString))) &&
        bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                     SLOT(OnNotificationClosed(uint, uint)));
    if (!listening) {
        qCWarning(lcNotification,
                  "cannot listen to the notification server on the session bus: the choices made "
                  "in a notification do not reach the program");
    }
}

// A notification whose id is known is closed along with the object; answers still pending are
// dropped, as their watchers are its children.
DesktopNotification::~DesktopNotification() {
    Withdraw();
}

// The body is markup for servers that read it so: the message is escaped for them, and sent as
// it is to the others.
void DesktopNotification::Show(const QString& title, const QString& message) {
    Withdraw();
    showing_ = true;
    // Each callback keeps its own copy of the number. If the first two calls of Show() come before
    // any answer, the first answer holds 1 against a generation_ of 2 and goes no further, while
    // the second matches and reaches Notify().
    const unsigned generation = ++generation_;
    auto* watcher =
        new QDBusPendingCallWatcher(bus_.asyncCall(Call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation, title, message] {
                watcher->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *watcher;
                if (capabilities.isError()) {
                    qCWarning(lcNotification, "no notification server answers: %s",
                              qUtf8Printable(BusFailure(capabilities.error())));
                } else if (generation == generation_ && showing_) {
                    Notify(title, message,
                           capabilities.value().contains(QStringLiteral("body-markup")));
                }
            });
}

void DesktopNotification::Notify(const QString& title, const QString& message, bool bodyIsMarkup) {
    QDBusMessage notify = Call(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical)},
        {QStringLiteral("desktop-entry"), QLatin1String(kApplicationId)},
    };
    // Each action's key, then its text.
    const QStringList actions{
        kDefaultAction, AlertChoice::ShowAlert,  //
        kStopAction,    AlertChoice::Stop,       //
        kSnoozeAction,  AlertChoice::Snooze,
    };
    // The order and the types are those of the protocol's Notify call; the unsigned 0 asks for a
    // new notification rather than the replacement of an existing one, since Show() has already
    // withdrawn the earlier one.
    notify << kProgramName << 0u << QLatin1String(kApplicationId) << title
           << (bodyIsMarkup ? message.toHtmlEscaped() : message) << actions << hints
           << kNeverExpires;
    const unsigned generation = generation_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> id = *watcher;
        if (id.isError()) {
            qCWarning(lcNotification, "the notification server did not show the alert: %s",
                      qUtf8Printable(BusFailure(id.error())));
            return;
        }
        // Withdrawn, or replaced, while the server was still answering.
        if (generation != generation_ || !showing_) {
            // The server has taken the notification by now, but id_ was never set for it, so
            // Withdraw() could not close it: this answer alone knows the id.
            Close(id.value());
            return;
        }
        id_ = id.value();
    });
}

// The token the server handed for it goes with it: a later notification's choice brings nothing
// forward with a token of an earlier one.
void DesktopNotification::Withdraw() {
    // Withdrawing leaves generation_ as it is, so this flag is what stops a request still in
    // flight when no new Show() follows.
    showing_ = false;
    activationToken_.clear();
    if (id_) {
        Close(*id_);
        id_.reset();
    }
}

void DesktopNotification::Close(uint id) {
    QDBusMessage close = Call(QStringLiteral("CloseNotification"));
    close << id;
    CallTellingFailure(bus_, close, this, [](const QString& why) {
        qCWarning(lcNotification, "the notification server did not withdraw the notification: %s",
                  qUtf8Printable(why));
    });
}

void DesktopNotification::OnActivationToken(uint id, const QString& token) {
    // An empty id_ equals no number, so signals that come before the server's answer, or that
    // concern other programs' notifications, are ignored.
    if (id_ == id) {
        activationToken_ = token;
    }
}

void DesktopNotification::OnActionInvoked(uint id, const QString& actionKey) {
    if (id_ != id) {
        return;
    }
    // Taken out before emitting, so that a token serves one choice and a handler that calls
    // Withdraw() cannot clear the text being passed.
    const QString activationToken = std::exchange(activationToken_, QString());
    if (actionKey == kDefaultAction) {
        emit showAlertRequested(activationToken);
    } else if (actionKey == kStopAction) {
        emit stopRequested();
    } else if (actionKey == kSnoozeAction) {
        emit snoozeRequested();
    }
}

void DesktopNotification::OnNotificationClosed(uint id, uint /*reason*/) {
    if (id_ == id) {
        // The server has already closed it, so a later Withdraw() sends no CloseNotification for
        // this id.
        id_.reset();
        activationToken_.clear();
    }
}
