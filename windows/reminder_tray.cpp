#include "windows/reminder_tray.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

#include "assets/asset_loaders.h"
#include "windows/form.h"
#include "windows/window_host.h"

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

}  // namespace

ReminderTray::ReminderTray(WindowHost& host, Form& mainWindow, std::function<void()> cancel)
    : host_(host), mainWindow_(mainWindow), cancel_(std::move(cancel)) {
    menu_.setLayoutDirection(Qt::RightToLeft);
    auto* style = new MenuInItsOwnDirection;
    style->setParent(&menu_);
    menu_.setStyle(style);
    OnAction(menu_.addAction(QStringLiteral("إظهار النافذة")), &ReminderTray::ShowWindow);
    OnAction(menu_.addAction(QStringLiteral("إلغاء التذكير")), &ReminderTray::CancelReminder);
    OnAction(menu_.addAction(QStringLiteral("خروج")), &ReminderTray::Exit);
    icon_.setContextMenu(&menu_);
    QObject::connect(&icon_, &QSystemTrayIcon::activated, &menu_,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             host_.RunHandler([this] { ShowWindow(); });
                         }
                     });
}

void ReminderTray::Show(const QString& time, const QString& message) {
    // Decoded with the first reminder rather than at start, when the main window has to appear.
    if (icon_.icon().isNull()) {
        icon_.setIcon(LoadWristwatchIcon());
    }
    icon_.setToolTip(time + u'\n' + FirstLine(message));
    shown_ = true;
    icon_.setVisible(QSystemTrayIcon::isSystemTrayAvailable());
}

void ReminderTray::Hide() {
    shown_ = false;
    icon_.hide();
}

// The reminder keeps waiting; pressing start again sets it anew.
void ReminderTray::ShowWindow() {
    mainWindow_.Show();
}

void ReminderTray::CancelReminder() {
    mainWindow_.Show();
    cancel_();
    Hide();
}

void ReminderTray::Exit() {
    host_.Services().EndProgram(ExitStatus::Normal);
}

void ReminderTray::OnAction(QAction* action, void (ReminderTray::*step)()) {
    QObject::connect(action, &QAction::triggered, &menu_,
                     [this, step] { host_.RunHandler([this, step] { (this->*step)(); }); });
}
