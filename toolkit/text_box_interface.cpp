#include "toolkit/text_box_interface.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Qt's own interface for line edits loops for ever when asked for the word or the sentence at the
// very end of the text, the offset a screen reader asks for with the caret at the end, and for the
// word in leading blanks (the time box starts as one blank): Qt 6.4 and Qt 6.8, the versions of
// Debian 12 and 13, both do. This one finds words and sentences itself and otherwise gives Qt's
// answers.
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

// The text laid out on one line as the box lays it out; the caret, which the box reports as a
// rectangle centred on it, ties that line to the screen, scrolled or not.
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

    const QRectF caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal shift = caret.center().x() - line.cursorToX(Box()->cursorPosition());
    const qreal from = line.cursorToX(offset) + shift;
    const qreal to = line.cursorToX(offset + 1) + shift;
    QRect local(qRound(std::min(from, to)), qRound(caret.y()), qRound(std::abs(to - from)),
                qRound(caret.height()));
    // The caret may reach a pixel past the box's edge; the character stays inside it.
    local.setTop(std::max(local.top(), 0));
    local.setBottom(std::min(local.bottom(), Box()->height() - 1));
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

}  // namespace

QAccessibleInterface* NewTextBoxInterface(QLineEdit* box) {
    return new TextBoxInterface(box);
}
