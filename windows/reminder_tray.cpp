#include "windows/reminder_tray.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>

#include "assets/asset_loaders.h"
#include "platform/face/alert_notification.h"
#include "platform/session/application_id.h"

namespace {

// Long enough for a sentence, short enough for a tooltip.
constexpr qsizetype kTooltipMessageLength = 80;

// The first line of the message that holds any text.
QString FirstLine(const QString& message) {
    const QStringList lines = message.split(u'\n', Qt::SkipEmptyParts);
    const auto line =
        std::ranges::find_if(lines, [](const QString& text) { return !text.trimmed().isEmpty(); });
    const QString first = line == lines.end() ? QString() : line->trimmed();
    return first.size() <= kTooltipMessageLength
               ? first
               : first.left(kTooltipMessageLength - 1) + QChar(u'…');
}

// Styles align a menu entry's text through the painter, whose direction follows the program
// (left to right) rather than the menu: this style lets it follow the menu, so that the entries
// stand flush right.
class MenuInItsOwnDirection : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        painter->setLayoutDirection(option->direction);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

struct MenuEntry {
    QString text;
    void (ReminderTray::*request)();
};
using MenuDesign = std::array<MenuEntry, 3>;

const MenuDesign kWaitingEntries{{
    {QStringLiteral("إظهار النافذة"), &ReminderTray::showWindowRequested},
    {QStringLiteral("إلغاء التذكير"), &ReminderTray::cancelRequested},
    {QStringLiteral("خروج"), &ReminderTray::exitRequested},
}};
const MenuDesign kAlertEntries{{
    {AlertChoice::ShowAlert, &ReminderTray::ShowAlertFromMenu},
    {AlertChoice::Stop, &ReminderTray::stopRequested},
    {AlertChoice::Snooze, &ReminderTray::snoozeRequested},
}};

}  // namespace

ReminderTray::ReminderTray() {
    menu_.setLayoutDirection(Qt::RightToLeft);
    auto* style = new MenuInItsOwnDirection;
    style->setParent(&menu_);
    menu_.setStyle(style);
    const auto addEntries = [this](const MenuDesign& design, QList<QAction*>& entries) {
        for (const MenuEntry& entry : design) {
            QAction* action = menu_.addAction(entry.text);
            connect(action, &QAction::triggered, this, entry.request);
            entries.append(action);
        }
    };
    addEntries(kWaitingEntries, waitingEntries_);
    addEntries(kAlertEntries, alertEntries_);
    OfferAlertChoices(false);
}

ReminderTray::~ReminderTray() = default;

// The kind of tray icon is settled once in a run, as the first icon is made: made with the first
// reminder rather than at start, the icon goes to the tray there is then. It is also decoded then
// rather than when the main window has to appear.
void ReminderTray::MakeIcon() {
    icon_ = TrayIcon::ForDesktop(LoadWristwatchIcon(), menu_);
    connect(icon_.get(), &TrayIcon::clicked, this, [this](const QString& activationToken) {
        if (alerting_) {
            emit showAlertRequested(activationToken);
        } else {
            emit showWindowRequested();
        }
    });
}

void ReminderTray::Show(const QString& time, const QString& message) {
    if (!icon_) {
        MakeIcon();
    }
    time_ = time;
    OfferAlertChoices(false);
    icon_->SetToolTip(time + u'\n' + FirstLine(message));
    shown_ = true;
    icon_->SetVisible(true);
}

void ReminderTray::ShowAlertChoices() {
    OfferAlertChoices(true);
}

void ReminderTray::OfferAlertChoices(bool offered) {
    // A menu open as the choices change would change under the pointer: it closes instead.
    if (offered != alerting_) {
        menu_.hide();
    }
    alerting_ = offered;
    for (QAction* entry : waitingEntries_) {
        entry->setVisible(!offered);
    }
    for (QAction* entry : alertEntries_) {
        entry->setVisible(offered);
    }
}

void ReminderTray::Hide() {
    shown_ = false;
    OfferAlertChoices(false);
    if (icon_) {
        icon_->SetVisible(false);
    }
}

void ReminderTray::TellKeepsRunning() {
    if (toldKeepsRunning_ || !icon_ || !icon_->IsVisible()) {
        return;
    }
    toldKeepsRunning_ = true;
    icon_->ShowMessage(kProgramName,
                       QStringLiteral("يبقى %1 يعمل هنا، وسينبّهك في الساعة \u2066%2\u2069.")
                           .arg(kProgramName, time_));
}
