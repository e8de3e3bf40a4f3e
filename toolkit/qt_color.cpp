/*
 * Translates stored colours into QColor and writes them into a widget's palette under the role
 * which that kind of widget paints with. SetForeColor and SetBackColor each alter a copy of the
 * current palette and set it again, so using both on one control keeps both colours.
 */
#include "toolkit/qt_color.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

namespace {

// The classic light grey of an inactive window border, for the coloured button faces.
constexpr QRgb kInactiveBorder = qRgb(0xD4, 0xD0, 0xC8);

bool IsTextBox(const QWidget& control) {
    // QTextEdit is matched through QAbstractScrollArea, as is any other scrolling widget.
    return qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QAbstractScrollArea*>(&control);
}

bool IsButton(const QWidget& control) {
    return qobject_cast<const QAbstractButton*>(&control) != nullptr;
}

}  // namespace

QColor ToQColor(ColorValue value, const QPalette& palette) {
    if (!value.IsSystemColor()) {
        return QColor(value.Red(), value.Green(), value.Blue());
    }
    switch (static_cast<SystemColor>(value.SystemIndex())) {
        case SystemColor::Desktop:
            // Black, so that every colour of the alert's blink cycle stands out on it.
            return Qt::black;
        case SystemColor::InactiveBorder:
            return QColor(kInactiveBorder);
        case SystemColor::HighlightText:
            return palette.color(QPalette::HighlightedText);
        case SystemColor::TooltipBackground:
            return palette.color(QPalette::ToolTipBase);
    }
    // System indexes without a case above end here and get the button colour.
    return palette.color(QPalette::Button);
}

void SetForeColor(QWidget& control, ColorValue value) {
    const QPalette::ColorRole role = IsTextBox(control)  ? QPalette::Text
                                     : IsButton(control) ? QPalette::ButtonText
                                                         : QPalette::WindowText;
    QPalette palette = control.palette();
    const QColor color = ToQColor(value, palette);
    // Only these two groups are set; the Disabled group keeps its dimmed colour.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    control.setPalette(palette);
}

void SetBackColor(QWidget& control, ColorValue value) {
    const bool isTextBox = IsTextBox(control);
    const bool isButton = IsButton(control);
    const QPalette::ColorRole role =
        isTextBox ? QPalette::Base : (isButton ? QPalette::Button : QPalette::Window);
    QPalette palette = control.palette();
    // Without a group, setColor covers all three, so the background stays the same when the
    // control is disabled.
    palette.setColor(role, ToQColor(value, palette));
    control.setPalette(palette);
    // Text boxes and buttons paint their own Base or Button colour; a plain widget such as a label
    // shows its Window colour only when Qt fills it first.
    control.setAutoFillBackground(!isTextBox && !isButton);
}
