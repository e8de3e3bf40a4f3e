#pragma once

#include <QMenu>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

class Form;
class WindowHost;

// The wristwatch in the desktop's tray while a reminder waits, so that a hidden main window is
// never out of reach. Its tooltip tells the time and the message; a click brings the main window
// back, and its menu shows the window, cancels the reminder or ends the program. Where the
// desktop has no tray it shows nowhere, and nothing else changes.
class ReminderTray {
public:
    // `mainWindow` is what a click brings back; `cancel` forgets the waiting reminder.
    ReminderTray(WindowHost& host, Form& mainWindow, std::function<void()> cancel);

    // Shows the icon for a reminder due at `time` with `message`, where the desktop has a tray.
    void Show(const QString& time, const QString& message);
    void Hide();

    // Whether a reminder waits with its icon up, tray or no tray.
    bool IsShown() const { return shown_; }
    QSystemTrayIcon& Icon() { return icon_; }

private:
    void ShowWindow();
    void CancelReminder();
    void Exit();
    // Runs a menu entry's or a click's step as a handler of the program.
    void OnAction(QAction* action, void (ReminderTray::*step)());

    WindowHost& host_;
    Form& mainWindow_;
    std::function<void()> cancel_;
    QMenu menu_;
    QSystemTrayIcon icon_;
    bool shown_ = false;
};
