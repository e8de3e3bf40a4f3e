#include "windows/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

#include "windows/form_window.h"
#include "windows/link_label.h"

namespace {

// Qt's own interface for line edits (Qt 6.4) loops for ever when asked for the word or the
// sentence at the very end of the text, the offset a screen reader asks for with the caret at
// the end, and for the word in leading blanks (the time box starts as one blank). This one finds
// words and sentences itself and otherwise gives Qt's answers.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
        } else if (!Box()->isReadOnly()) {
            Box()->setText(text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Reading.
    QString text(int startOffset, int endOffset) const override {
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(Resolved(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(Resolved(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        offset = Resolved(offset);
        switch (boundary) {
            case QAccessible::WordBoundary:
                return ItemAt(QTextBoundaryFinder::Word, offset, startOffset, endOffset);
            case QAccessible::SentenceBoundary:
                return ItemAt(QTextBoundaryFinder::Sentence, offset, startOffset, endOffset);
            default:
                return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset,
                                                              endOffset);
        }
    }

    // Caret and selection.
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            Box()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Box()->deselect();
        }
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }

    // Geometry, in screen coordinates.
    int offsetAtPoint(const QPoint& point) const override {
        const QPointF local = Box()->mapFromGlobal(point);
        return Box()->inputMethodQuery(Qt::ImCursorPosition, local).toInt();
    }
    QRect characterRect(int offset) const override;

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!Box()->isReadOnly()) {
            Box()->setText(Box()->text().replace(startOffset, endOffset - startOffset, text));
        }
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    QString ItemAt(QTextBoundaryFinder::BoundaryType type, int offset, int* startOffset,
                   int* endOffset) const;

    // -2 asks for the caret, -1 for the end of the text.
    int Resolved(int offset) const {
        if (offset == -2) {
            return cursorPosition();
        }
        return offset == -1 ? characterCount() : offset;
    }
};

// The word or sentence at `offset`: from the last start or end of one at or before it to the next
// after that. Before the first one (leading blanks) the piece starts with the text; at the end
// of the text it is the one that ends there. Qt's own walk finds no start in either case and
// then steps past the end of the text for ever.
QString TextBoxInterface::ItemAt(QTextBoundaryFinder::BoundaryType type, int offset,
                                 int* startOffset, int* endOffset) const {
    const QString text = Box()->text();
    const int length = static_cast<int>(text.size());
    *startOffset = *endOffset = -1;
    if (length == 0 || offset < 0 || offset > length) {
        return {};
    }
    QTextBoundaryFinder finder(type, text);
    const auto atItemEdge = [&finder] {
        return (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
    };
    finder.setPosition(std::min(offset, length - 1));
    while (finder.position() > 0 && !atItemEdge()) {
        finder.toPreviousBoundary();
    }
    *startOffset = static_cast<int>(finder.position());
    do {
        finder.toNextBoundary();
    } while (finder.position() > 0 && finder.position() < length && !atItemEdge());
    *endOffset = finder.position() > 0 ? static_cast<int>(finder.position()) : length;
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// The text laid out on one line as the box lays it out; the caret, whose place on screen the box
// reports, ties that line to the screen, scrolled or not.
QRect TextBoxInterface::characterRect(int offset) const {
    const QString text = Box()->text();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    QTextLayout layout(text, Box()->font());
    QTextOption option;
    option.setTextDirection(Box()->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal shift = caret.x() - line.cursorToX(Box()->cursorPosition());
    const qreal from = line.cursorToX(offset) + shift;
    const qreal to = line.cursorToX(offset + 1) + shift;
    const QRect local(qRound(std::min(from, to)), caret.y(), qRound(std::abs(to - from)),
                      caret.height());
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

// A program window in the role its design gives it.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(FormWindow* window)
        : QAccessibleWidget(window, static_cast<QAccessible::Role>(
                                        window->property(kAccessibleRoleProperty).toInt())) {}
};

// A link: its address, and a press action that opens it as a click does.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text type) const override {
        const QString text = QAccessibleWidget::text(type);
        if (text.isEmpty() && (type == QAccessible::Value || type == QAccessible::Description)) {
            return Link()->Address();
        }
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Link()->Activate();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
    if (className == u"QLineEdit") {
        return new TextBoxInterface(static_cast<QLineEdit*>(object));
    }
    if (className == u"FormWindow") {
        return new WindowInterface(static_cast<FormWindow*>(object));
    }
    if (className == u"LinkLabel") {
        return new LinkInterface(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceAlert(QWidget& window) {
    QAccessibleEvent opened(&window, QAccessible::Alert);
    QAccessible::updateAccessibility(&opened);
}
