#include "toolkit/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "assets/asset_loaders.h"

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

void FormWindow::SetPicture(const char* resourcePath) {
    picturePath_ = resourcePath;
    picture_ = QPixmap();
    update();
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (picturePath_ == nullptr) {
        return;
    }
    // Every label that changes repaints the picture behind it: decode it once per density.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF()) {
        picture_ = LoadPicture(picturePath_, devicePixelRatioF());
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_);
}

void FormWindow::ReportMissingControl(const char* name) const {
    throw std::runtime_error(objectName().toStdString() + " has no control " + name +
                             " of the kind its handlers use");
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
