/*
 * Emits clicked() when a left press is followed by a left release inside the control; the events
 * pass on, so the control still handles them.
 */
#include "toolkit/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

ClickFilter::ClickFilter(QWidget* control) : QObject(control), control_(control) {
    control->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_) {
        return false;
    }
    // A double-click emits once: its second press arrives as MouseButtonDblClick, which leaves
    // pressed_ false.
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool isClick = pressed_ && mouse->button() == Qt::LeftButton &&
                             control_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (isClick) {
            emit clicked();
        }
    }
    return false;
}
