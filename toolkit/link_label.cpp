#include "toolkit/link_label.h"

#include <QKeyEvent>
#include <QPainter>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// A dashed frame in two tones, so that it shows on the dark picture as on a light one.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    // The link area reaches a pixel past the window's bottom edge: the mark stays in sight.
    const QRectF mark = QRectF(visibleRegion().boundingRect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(0x26, 0x00, 0x2B), 3));
    painter.drawRoundedRect(mark, 3, 3);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRoundedRect(mark, 3, 3);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                Activate();
            }
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}
