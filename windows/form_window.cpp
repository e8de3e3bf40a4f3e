#include "windows/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

void FormWindow::SetPicture(const QIcon& picture, QSize size) {
    picture_ = picture;
    pictureSize_ = size;
    update();
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    // Through QIcon so that a high-density screen gets the picture drawn at twice the size.
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_.pixmap(pictureSize_, devicePixelRatioF()));
}

// Labels let mouse events through to the window; only presses on no control at all are clicks
// on the background.
bool FormWindow::IsBackground(QPointF position) const {
    return rect().contains(position.toPoint()) && childAt(position.toPoint()) == nullptr;
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    pressedOnBackground_ = event->button() == Qt::LeftButton && IsBackground(event->position());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                         IsBackground(event->position());
    pressedOnBackground_ = false;
    if (isClick) {
        emit backgroundClicked();
    }
}

// The window decides for itself whether and when it goes away.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}
