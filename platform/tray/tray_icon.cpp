#include "platform/tray/tray_icon.h"

#include "platform/tray/qt_tray_icon.h"
#include "platform/tray/status_notifier_item.h"
#include "platform/tray/tray_log.h"

namespace {

// The program's own StatusNotifierItem where a host shows such items, Qt's icon elsewhere, and Qt's
// icon too, as on an XEmbed tray, once the item is refused. The icon in use is this one's child.
class ChosenTrayIcon : public TrayIcon {
public:
    ChosenTrayIcon(const QIcon& icon, QMenu& menu) : icon_(icon), menu_(menu) {
        if (!StatusNotifierItem::HostShowsItems()) {
            Use(new QtTrayIcon(icon, menu));
            return;
        }
        auto* item = new StatusNotifierItem(icon, menu);
        // Once the item's own call has returned: a refusal may come from inside it.
        connect(item, &StatusNotifierItem::refused, this, &ChosenTrayIcon::FallBack,
                Qt::QueuedConnection);
        Use(item);
    }

    void SetToolTip(const QString& toolTip) override { current_->SetToolTip(toolTip); }
    QString ToolTip() const override { return current_->ToolTip(); }
    void SetVisible(bool visible) override { current_->SetVisible(visible); }
    bool IsVisible() const override { return current_->IsVisible(); }
    void ShowMessage(const QString& title, const QString& message) override {
        current_->ShowMessage(title, message);
    }

private:
    void Use(TrayIcon* icon) {
        icon->setParent(this);
        connect(icon, &TrayIcon::clicked, this, &TrayIcon::clicked);
        current_ = icon;
    }

    // Qt's icon takes the item's tooltip and stands as the item was asked to; the item goes.
    void FallBack() {
        qCInfo(lcTray, "Qt's tray icon stands in for the refused StatusNotifierItem");
        TrayIcon* refused = current_;
        Use(new QtTrayIcon(icon_, menu_));
        current_->SetToolTip(refused->ToolTip());
        current_->SetVisible(refused->IsVisible());
        delete refused;
    }

    QIcon icon_;
    QMenu& menu_;
    TrayIcon* current_ = nullptr;
};

}  // namespace

std::unique_ptr<TrayIcon> TrayIcon::ForDesktop(const QIcon& icon, QMenu& menu) {
    return std::make_unique<ChosenTrayIcon>(icon, menu);
}
