#include "platform/tray/tray_icon.h"

#include "platform/tray/qt_tray_icon.h"
#include "platform/tray/status_notifier_item.h"

std::unique_ptr<TrayIcon> TrayIcon::ForDesktop(const QIcon& icon, QMenu& menu) {
    if (StatusNotifierItem::HostShowsItems()) {
        return std::make_unique<StatusNotifierItem>(icon, menu);
    }
    return std::make_unique<QtTrayIcon>(icon, menu);
}
