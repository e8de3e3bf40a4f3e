#include "platform/tray/tray_icon.h"

#include <utility>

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
        item_ = new StatusNotifierItem(icon, menu);
        // Once the item's own call has returned: a refusal may come from inside it.
        connect(item_, &StatusNotifierItem::refused, this, &ChosenTrayIcon::FallBack,
                Qt::QueuedConnection);
        Use(item_);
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

    // Qt's icon takes the item's tooltip and stands as the item was asked to. The item goes
    // first: Qt's icon may offer itself on the bus where the item stood. A second refusal may
    // still be on its way: it finds the item gone.
    void FallBack() {
        if (item_ == nullptr) {
            return;
        }
        qCInfo(lcTray, "Qt's tray icon stands in for the refused StatusNotifierItem");
        const QString toolTip = item_->ToolTip();
        const bool visible = item_->IsVisible();
        delete std::exchange(item_, nullptr);
        Use(new QtTrayIcon(icon_, menu_));
        current_->SetToolTip(toolTip);
        current_->SetVisible(visible);
    }

    QIcon icon_;
    QMenu& menu_;
    TrayIcon* current_ = nullptr;
    // The program's own item while it stands.
    StatusNotifierItem* item_ = nullptr;
};

}  // namespace

std::unique_ptr<TrayIcon> TrayIcon::ForDesktop(const QIcon& icon, QMenu& menu) {
    return std::make_unique<ChosenTrayIcon>(icon, menu);
}
