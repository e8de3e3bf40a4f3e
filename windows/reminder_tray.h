#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/tray/tray_icon.h"

// The wristwatch in the desktop's tray while a reminder waits, so that a hidden main window is
// never out of reach. Its tooltip tells the time and the message; a click asks for the main
// window, and its menu asks for the window, for cancelling the reminder or for the program's
// end. While the reminder's alert is open the icon stays with the alert's choices: a click asks
// for the alert, and the menu for the alert, for stopping it or for putting it off. Where the
// desktop has no tray it shows nowhere, and nothing else changes; a tray that starts later, or
// starts again, takes the icon as it comes.
class ReminderTray : public QObject {
    Q_OBJECT

public:
    ReminderTray();
    ~ReminderTray() override;

    // Shows the icon for a reminder due at `time` with `message`, where the desktop has a tray.
    void Show(const QString& time, const QString& message);
    // Keeps the icon of the reminder shown up while its alert is open, with the alert's choices.
    void ShowAlertChoices();
    void Hide();
    // Says, once in the run, that the program keeps running in the tray with the reminder.
    void TellKeepsRunning();

    // Whether the icon is up for a reminder, waiting or alerting, tray or no tray.
    bool IsShown() const { return shown_; }
    // The time of the reminder shown.
    const QString& Time() const { return time_; }
    QMenu& Menu() { return menu_; }
    // The menu's «إظهار التنبيه»: no token comes with a menu's choice.
    void ShowAlertFromMenu() { emit showAlertRequested({}); }
    // The icon, made with the first reminder; nullptr before.
    TrayIcon* Icon() { return icon_.get(); }

signals:
    void showWindowRequested();
    void cancelRequested();
    void exitRequested();
    // The alert's choices; a click on the icon brings the alert with the tray's activation token
    // (empty where the tray handed none).
    void showAlertRequested(const QString& activationToken);
    void stopRequested();
    void snoozeRequested();

private:
    void MakeIcon();
    // The menu offers the alert's entries, or the waiting reminder's.
    void OfferAlertChoices(bool offered);

    QMenu menu_;
    QList<QAction*> waitingEntries_;
    QList<QAction*> alertEntries_;
    bool alerting_ = false;
    std::unique_ptr<TrayIcon> icon_;
    QString time_;
    bool shown_ = false;
    bool toldKeepsRunning_ = false;
};
