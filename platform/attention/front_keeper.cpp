#include "platform/attention/front_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/attention/window_attention.h"
#include "platform/attention/window_system.h"
#include "platform/wayland/xdg_activation.h"
#include "platform/x11/x11_stacking.h"

// A Wayland compositor's sign of attention, too, is asked for no faster than a window manager
// can take.
static_assert(kWaylandAttentionRepeat >= FrontKeeper::kAttentionPause);

FrontKeeper::FrontKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &FrontKeeper::Check);
    timer->start(kCheckInterval);
}

// As the window comes on screen and whenever the toolkit sees the focus come or go; once control
// is back in the event loop, when the window is made and the window system told.
bool FrontKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActivationChange && window_.isActiveWindow()) {
        focusSeen_ = true;
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::ActivationChange) {
        QTimer::singleShot(0, this, &FrontKeeper::Check);
    }
    return QObject::eventFilter(watched, event);
}

void FrontKeeper::Check() {
    if (!window_.isVisible()) {
        return;
    }
    UpdateAttention();
    if (OnX11() && window_.internalWinId() != 0) {
        BringForwardIfCovered();
    }
}

// A window that had the focus a moment ago asks for attention only after a pause; its state
// stays as it is meanwhile, so that no request undoes another within the pause. The focus counts
// also when it came and went before this look (the pointer passing over the window where the
// focus follows it, or a busy moment of the program's): the desktop forgot its sign of attention
// as it gave the focus, and only a sign taken back and asked anew tells it again.
void FrontKeeper::UpdateAttention() {
    const bool focused = std::exchange(focusSeen_, false) || HasFocus(window_);
    if (focused) {
        sinceFocused_.start();
    } else if (sinceFocused_.isValid()) {
        const std::chrono::milliseconds since(sinceFocused_.elapsed());
        if (since < kAttentionPause) {
            QTimer::singleShot(kAttentionPause - since, this, &FrontKeeper::Check);
            return;
        }
    }
    AskForAttention(window_, !focused);
}

void FrontKeeper::BringForwardIfCovered() {
    const WId window = window_.internalWinId();
    if (!X11FullyCovered(window)) {
        unansweredRecalls_ = 0;
        return;
    }
    // A window manager that leaves the window covered when asked says no; asking on would only
    // take the focus from the program in front, should it give it. (A window that came forward
    // and was covered again between two looks counts as unanswered once.)
    if (unansweredRecalls_ >= kUnansweredRecallsAllowed ||
        (sinceRecall_.isValid() &&
         std::chrono::milliseconds(sinceRecall_.elapsed()) < kRecallInterval)) {
        return;
    }
    X11RecallToFront(window);
    sinceRecall_.start();
    ++unansweredRecalls_;
    emit broughtForward();
}
