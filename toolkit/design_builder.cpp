/*
 * Turns a window description into live Qt widgets. BuildWindow dresses the window itself, then
 * makes a child for each control description with CreateControl and finishes it with ApplyDesign.
 * Label buddies and the tab chain wait until the children exist, because they connect one widget
 * to another. Timers are started last. Controls and timers have the window as parent, so it owns
 * and deletes them.
 */
#include "toolkit/design_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "toolkit/accessibility.h"
#include "toolkit/arabic_fonts.h"
#include "toolkit/form_window.h"
#include "toolkit/link_label.h"
#include "toolkit/qt_color.h"

namespace {

// Position and size are converted separately, so the right edge follows from the converted left
// and width, not from converting their sum.
QRect ToPixels(const TwipsRect& twips) {
    return QRect(TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
                 TwipsToPixels(twips.height));
}

// Alignment is mirrored in right-to-left controls, whatever the text: a right-aligned time in an
// Arabic window starts at the left, away from the caption beside it.
Qt::Alignment ToQt(TextAlignment alignment, bool rightToLeft) {
    switch (alignment) {
        case TextAlignment::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlignment::Right:
            // AlignAbsolute keeps Qt from mirroring a second time by layout direction. Right in a
            // right-to-left control becomes AlignLeft here; without the flag the widget would turn
            // that back into right.
            return (rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute |
                   Qt::AlignVCenter;
        case TextAlignment::Left:
            break;
    }
    // Left ends up here, as would a value outside the enumeration, so every path returns an
    // alignment.
    return (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
}

Qt::Alignment AlignmentOf(const ControlDesign& design) {
    return ToQt(design.alignment, design.flags.testFlag(ControlFlag::RightToLeft));
}

QFont ToQFont(const FontDesign& design, const QFont& dialogFont) {
    // Without a face the dialog font is used whole: the design's points and weight are ignored as
    // well.
    if (design.face == nullptr) {
        return dialogFont;
    }
    QFont font(ArabicFamilyFor(QString::fromUtf8(design.face)));
    font.setPointSizeF(design.points);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    return font;
}

QWidget* CreateLabel(const ControlDesign& design, QWidget* parent) {
    const QString text = QString::fromUtf8(design.text);
    auto* label = design.flags.testFlag(ControlFlag::Link) ? new LinkLabel(text, parent)
                                                           : new QLabel(text, parent);
    // Qt's default is to guess the format, and text that looks like markup would then be rendered
    // as rich text instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(AlignmentOf(design));
    return label;
}

QWidget* CreateTextBox(const ControlDesign& design, QWidget* parent) {
    const QString text = QString::fromUtf8(design.text);
    if (!design.flags.testFlag(ControlFlag::MultiLine)) {
        auto* line = new QLineEdit(text, parent);
        line->setAlignment(AlignmentOf(design));
        line->setReadOnly(design.flags.testFlag(ControlFlag::ReadOnly));
        return line;
    }
    auto* box = new QTextEdit(parent);
    // What the user types is text, never markup, also when pasted.
    box->setAcceptRichText(false);
    // Tab moves on to the next control, as in every other box of the window.
    box->setTabChangesFocus(true);
    box->setPlainText(text);
    box->setReadOnly(design.flags.testFlag(ControlFlag::ReadOnly));
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both policies are fixed, so the width in which the text wraps does not change as the text
    // grows.
    box->setVerticalScrollBarPolicy(design.flags.testFlag(ControlFlag::VerticalScrollBar)
                                        ? Qt::ScrollBarAlwaysOn
                                        : Qt::ScrollBarAlwaysOff);
    QTextOption option = box->document()->defaultTextOption();
    // The mask drops AlignVCenter but keeps AlignAbsolute, which Qt counts as horizontal, so the
    // side chosen by ToQt is not mirrored again. The option is a copy of the document's own, which
    // leaves its other settings as they were.
    option.setAlignment(AlignmentOf(design) & Qt::AlignHorizontal_Mask);
    box->document()->setDefaultTextOption(option);
    return box;
}

QWidget* CreateControl(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
        case ControlKind::Label:
            return CreateLabel(design, parent);
        case ControlKind::TextBox:
            return CreateTextBox(design, parent);
        case ControlKind::CommandButton:
            break;
    }
    return new QPushButton(QString::fromUtf8(design.text), parent);
}

void ApplyDesign(const ControlDesign& design, QWidget& control, const QFont& dialogFont) {
    // FormWindow::Find looks controls up by this name, and ApplyBuddies depends on that.
    control.setObjectName(QLatin1String(design.name));
    control.setGeometry(ToPixels(design.bounds));
    control.setFont(ToQFont(design.font, dialogFont));
    control.setLayoutDirection(design.flags.testFlag(ControlFlag::RightToLeft) ? Qt::RightToLeft
                                                                               : Qt::LeftToRight);
    if (design.accessibleName != nullptr) {
        control.setAccessibleName(QString::fromUtf8(design.accessibleName));
    }
    if (design.accessibleDescription != nullptr) {
        control.setAccessibleDescription(QString::fromUtf8(design.accessibleDescription));
    }
    // An explicit hide here is what ApplyKeyboardOrder later detects with isHidden().
    control.setVisible(!design.flags.testFlag(ControlFlag::Invisible));
    control.setEnabled(!design.flags.testFlag(ControlFlag::Disabled));
    // A negative tab index takes the control out of both tabbing and click focus. Zero or more
    // gives even a label both, and BuildWindow uses the same limit to choose what enters the tab
    // chain.
    control.setFocusPolicy(design.tabIndex < 0 ? Qt::NoFocus : Qt::StrongFocus);
    if (design.backColor) {
        SetBackColor(control, *design.backColor);
    }
    if (design.foreColor) {
        SetForeColor(control, *design.foreColor);
    }
}

// Ties each label to the control it names, for screen readers (and its mnemonic, had it one).
void ApplyBuddies(const WindowDesign& design, const FormWindow& window) {
    for (const ControlDesign& control : design.controls) {
        if (control.buddy != nullptr) {
            // Find throws when no child has the name or the kind does not match. A buddy may
            // therefore be set only on a label (a LinkLabel counts as one) and must name a control
            // of this window; it may come later in the list, since all of them exist by now.
            window.Find<QLabel>(control.name)->setBuddy(window.Find<QWidget>(control.buddy));
        }
    }
}

// Chains the focusable controls by tab index and gives the first visible one the focus.
void ApplyKeyboardOrder(std::vector<std::pair<int, QWidget*>> focusable) {
    // Only the index is compared, so controls sharing one come out in unspecified order. Gaps do
    // no harm: indexes 5, 2, 9 are chained as 2 to 5, then 5 to 9.
    std::ranges::sort(focusable, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    }
    // isVisible() would be false for every child while the window is not yet shown; isHidden()
    // tells only whether the control itself was hidden.
    const auto first = std::ranges::find_if(
        focusable, [](const auto& entry) { return !entry.second->isHidden(); });
    if (first != focusable.end()) {
        first->second->setFocus();
    }
}

}  // namespace

void BuildWindow(const WindowDesign& design, FormWindow& window) {
    InstallAccessibleInterfaces();
    window.setObjectName(QLatin1String(design.name));
    window.setFixedSize(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight));
    window.setWindowTitle(QString::fromUtf8(design.title));
    window.setLayoutDirection(design.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // When this changes the flags, Qt hides a window that is already on screen, so build the
    // window before showing it.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, design.staysOnTop);
    if (design.backColor) {
        SetBackColor(window, *design.backColor);
    }
    if (design.picture != nullptr) {
        window.SetPicture(design.picture);
    }
    if (design.icon != nullptr) {
        window.setWindowIcon(design.icon());
    }
    window.setProperty(kAccessibleRoleProperty, static_cast<int>(design.accessibleRole));
    if (design.accessibleName != nullptr) {
        window.setAccessibleName(QString::fromUtf8(design.accessibleName));
    }
    if (design.accessibleDescription != nullptr) {
        window.setAccessibleDescription(QString::fromUtf8(design.accessibleDescription));
    }

    // Read once before the loop, so that controls without a face of their own share the same font.
    const QFont dialogFont = window.font();
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlDesign& control : design.controls) {
        QWidget* widget = CreateControl(control, &window);
        ApplyDesign(control, *widget, dialogFont);
        if (control.tabIndex >= 0) {
            focusable.emplace_back(control.tabIndex, widget);
        }
    }
    ApplyBuddies(design, window);
    ApplyKeyboardOrder(std::move(focusable));

    for (const TimerDesign& timer : design.timers) {
        auto* qtimer = new QTimer(&window);
        qtimer->setObjectName(QLatin1String(timer.name));
        // Timeouts are delivered by the event loop, so a timer started here does not fire before
        // control returns to it.
        qtimer->start(timer.intervalMs);
    }
}
