#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QString>

#include "platform/tray/dbus_menu.h"
#include "platform/tray/tray_icon.h"

// The program's own StatusNotifierItem (org.kde.StatusNotifierItem) on the session bus, with its
// menu, for the StatusNotifierItem host that shows it. Unlike Qt's, it takes the activation token
// that a host (KDE Plasma's) hands over before a click, so that the window the click brings
// forward is allowed to the front on Wayland. Shown, it holds a bus name of its own and tells the
// host's watcher of it, again whenever a watcher starts; hidden, it gives the name up, which
// takes it out of the host. Where the bus or the watcher will not take it, it says so and stays
// out of sight.
class StatusNotifierItem : public TrayIcon {
    Q_OBJECT

public:
    // Whether a StatusNotifierItem host shows items on `bus`, as its watcher says.
    static bool HostShowsItems(QDBusConnection bus = QDBusConnection::sessionBus());

    StatusNotifierItem(const QIcon& icon, QMenu& menu,
                       QDBusConnection bus = QDBusConnection::sessionBus());
    ~StatusNotifierItem() override;

    void SetToolTip(const QString& toolTip) override;
    QString ToolTip() const override { return toolTip_; }
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return visible_; }
    void ShowMessage(const QString& title, const QString& message) override;

    // The item's bus name while it is shown.
    const QString& ServiceName() const { return serviceName_; }
    const QIcon& Icon() const { return icon_; }

    // What the host asks of the item.
    void Activate();
    void ProvideActivationToken(const QString& token);
    void PopUpMenu(int x, int y);

signals:
    void toolTipChanged();
    // The bus would not offer the item, or the watcher would not take it: no host shows it. Told
    // from inside SetVisible, or later with the watcher's answer.
    void refused();

private:
    // Offers the item and its menu on the bus under a name of its own; false where the bus
    // refuses a part, with none of it left offered.
    bool Offer();
    void Withdraw();
    void TellWatcher();

    QDBusConnection bus_;
    QIcon icon_;
    DBusMenu menu_;
    QString serviceName_;
    QString toolTip_;
    // The token of the click to come, as the host handed it over.
    QString activationToken_;
    QDBusServiceWatcher watcher_;
    // Shown as the program asked, and offered on the bus as it is.
    bool visible_ = false;
    bool offered_ = false;
};
