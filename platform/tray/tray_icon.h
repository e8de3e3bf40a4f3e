#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>

class QMenu;

// An icon in the desktop's tray, with a tooltip and a menu, and the user's click on it.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The icon for the desktop's tray as it is now: the program's own StatusNotifierItem where a
    // host shows them (KDE Plasma, panels with an AppIndicator host), Qt's icon otherwise (an
    // XEmbed tray, or none yet), and in place of an item that the bus or the host's watcher
    // refuses. The menu stays the caller's.
    static std::unique_ptr<TrayIcon> ForDesktop(const QIcon& icon, QMenu& menu);

    virtual void SetToolTip(const QString& toolTip) = 0;
    virtual QString ToolTip() const = 0;
    // Shown or not, for as long as the desktop has a tray to show it in.
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    // A short message from the icon, as a balloon or a desktop notification.
    virtual void ShowMessage(const QString& title, const QString& message) = 0;

signals:
    // The user clicked the icon. The tray's host may hand over an activation token with the click,
    // for the window that the click brings forward; empty where it handed none.
    void clicked(const QString& activationToken);
};
