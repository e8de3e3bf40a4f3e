#pragma once

#include <QDBusConnection>
#include <QVariantMap>
#include <optional>

#include "platform/face/alert_notification.h"

// The alert's notification through the desktop's notification server
// (org.freedesktop.Notifications on the session bus). Every call is asynchronous: a missing or
// slow server never holds the program up.
class DesktopNotification : public AlertNotification {
    Q_OBJECT

public:
    explicit DesktopNotification(QDBusConnection bus = QDBusConnection::sessionBus());
    ~DesktopNotification() override;

    void Show(const QString& title, const QString& message) override;
    void Withdraw() override;

private slots:
    // Qt D-Bus connects signals of the bus to slots by name only.
    void OnActivationToken(uint id, const QString& token);
    void OnActionInvoked(uint id, const QString& actionKey);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Notify(const QString& title, const QString& message, bool bodyIsMarkup);
    void Close(uint id);

    QDBusConnection bus_;
    // The server's id for the notification on show; none before the server answers.
    std::optional<uint> id_;
    // The token a server sends just before the action the user chose (Desktop Notifications 1.2),
    // for the window that the action brings forward.
    QString activationToken_;
    // Counts the notifications asked for, so that an answer that comes after a withdrawal, or for
    // an earlier one, is told apart from the current one.
    unsigned generation_ = 0;
    bool showing_ = false;
};
