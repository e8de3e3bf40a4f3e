#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

// The wristwatch in the desktop's tray while a reminder waits, so that a hidden main window is
// never out of reach. Its tooltip tells the time and the message; a click asks for the main
// window, and its menu asks for the window, for cancelling the reminder or for the program's
// end. Where the desktop has no tray it shows nowhere, and nothing else changes.
class ReminderTray : public QObject {
    Q_OBJECT

public:
    ReminderTray();

    // Shows the icon for a reminder due at `time` with `message`, where the desktop has a tray.
    void Show(const QString& time, const QString& message);
    void Hide();

    // Whether a reminder waits with its icon up, tray or no tray.
    bool IsShown() const { return shown_; }
    QSystemTrayIcon& Icon() { return icon_; }

signals:
    void showWindowRequested();
    void cancelRequested();
    void exitRequested();

private:
    QMenu menu_;
    QSystemTrayIcon icon_;
    bool shown_ = false;
};
