/*
 * Puts a QSystemTrayIcon behind the TrayIcon interface, turning its plain activation into clicked
 * and keeping it hidden where no tray can take it.
 */
#include "platform/tray/qt_tray_icon.h"

#include <QGuiApplication>
#include <QMenu>

#include "platform/tray/tray_log.h"

QtTrayIcon::QtTrayIcon(const QIcon& icon, QMenu& menu) : icon_(icon) {
    icon_.setContextMenu(&menu);
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other reasons, a double or a middle click among them, emit nothing; the
                // activation token goes out empty.
                if (reason == QSystemTrayIcon::Trigger) {
                    emit clicked({});
                }
            });
}

void QtTrayIcon::SetToolTip(const QString& toolTip) {
    icon_.setToolTip(toolTip);
}

QString QtTrayIcon::ToolTip() const {
    return icon_.toolTip();
}

void QtTrayIcon::SetVisible(bool visible) {
    // Shown on X even with no tray yet: Qt docks a visible icon in whatever tray starts later.
    const bool trayMayCome = QGuiApplication::platformName() == QLatin1String("xcb") ||
                             QSystemTrayIcon::isSystemTrayAvailable();
    if (visible && !trayMayCome) {
        qCInfo(lcTray, "no tray on this desktop: the icon shows nowhere");
    }
    // With no tray to come the icon stays hidden, so IsVisible() answers false even after
    // SetVisible(true).
    icon_.setVisible(visible && trayMayCome);
}

bool QtTrayIcon::IsVisible() const {
    return icon_.isVisible();
}

void QtTrayIcon::ShowMessage(const QString& title, const QString& message) {
    icon_.showMessage(title, message, QSystemTrayIcon::Information);
}
