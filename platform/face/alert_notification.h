#pragma once

#include <QObject>
#include <QString>

// The choices an open alert offers outside its window, in its notification and in the tray.
namespace AlertChoice {
inline const QString ShowAlert = QStringLiteral("إظهار التنبيه");
inline const QString Stop = QStringLiteral("إيقاف");
inline const QString Snooze = QStringLiteral("ذكّرني بعد عشر دقائق");
}  // namespace AlertChoice

// The desktop notification that goes with an open alert, for a user who cannot see the alert's
// window (a locked screen, a fullscreen program). It offers to bring the alert to the front, to
// stop it and to put it off. Where the desktop has no notification server, nothing shows and
// nothing fails.
class AlertNotification : public QObject {
    Q_OBJECT

public:
    // Shows the notification, in place of an earlier one.
    virtual void Show(const QString& title, const QString& message) = 0;
    // Takes the notification back, if one is showing.
    virtual void Withdraw() = 0;

signals:
    // The user chose the notification itself: the alert to the front, with the activation token
    // that the server handed over with the choice (empty if it handed none).
    void showAlertRequested(const QString& activationToken);
    // The user chose «إيقاف»: the alert goes as a click sends it away.
    void stopRequested();
    // The user chose to be reminded again later: the alert goes, and the reminder waits anew.
    void snoozeRequested();
};
