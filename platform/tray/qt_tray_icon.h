#pragma once

#include <QSystemTrayIcon>

#include "platform/tray/tray_icon.h"

// The tray icon as Qt makes it: docked in an XEmbed tray, which may start after it, or shown
// nowhere where the desktop has no tray.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT

public:
    QtTrayIcon(const QIcon& icon, QMenu& menu);

    void SetToolTip(const QString& toolTip) override;
    QString ToolTip() const override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void ShowMessage(const QString& title, const QString& message) override;

    // The icon as Qt shows it.
    QSystemTrayIcon& Icon() { return icon_; }

private:
    QSystemTrayIcon icon_;
};
