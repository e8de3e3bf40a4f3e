#include "windows/reminder_tray.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

#include "assets/asset_loaders.h"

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

ReminderTray::ReminderTray() {
    menu_.setLayoutDirection(Qt::RightToLeft);
    auto* style = new MenuInItsOwnDirection;
    style->setParent(&menu_);
    menu_.setStyle(style);
    connect(menu_.addAction(QStringLiteral("إظهار النافذة")), &QAction::triggered, this,
            &ReminderTray::showWindowRequested);
    connect(menu_.addAction(QStringLiteral("إلغاء التذكير")), &QAction::triggered, this,
            &ReminderTray::cancelRequested);
    connect(menu_.addAction(QStringLiteral("خروج")), &QAction::triggered, this,
            &ReminderTray::exitRequested);
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    emit showWindowRequested();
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
