#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <chrono>

class QWidget;

// Keeps a window that the user must see in front of them for as long as it lives. While it is
// shown without the keyboard focus, it asks for the user's attention, looking every
// kCheckInterval (a Wayland compositor clears its sign as soon as the window has the focus, for
// however short a time). On X11 it also looks at the screen then: when other windows cover the
// window wholly (a fullscreen program that took the focus back), it asks the window manager to
// bring it forward again, as an application's activation request dated by the X server's clock, at
// most once in kRecallInterval, and no more once a window manager left it covered after
// kUnansweredRecallsAllowed requests. A Wayland desktop places and activates windows by its own
// rules: there it only asks for attention.
class FrontKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCheckInterval{500};
    static constexpr std::chrono::seconds kRecallInterval{3};
    static constexpr int kUnansweredRecallsAllowed = 2;
    // How long after the window last had the focus it may ask for attention again. Openbox (3.6)
    // flashes a window's frame on a 600 ms timer that outlives a stop; asked again before its
    // last tick, it starts a second timer, which fires on the freed frame once the window goes
    // and crashes the window manager.
    static constexpr std::chrono::milliseconds kAttentionPause{1000};

    // Becomes a child of `window`.
    explicit FrontKeeper(QWidget& window);

signals:
    // The window was asked to the front again: keys and clicks meant for the window that covered
    // it may reach it now.
    void broughtForward();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();
    void UpdateAttention();
    void BringForwardIfCovered();

    QWidget& window_;
    QElapsedTimer sinceRecall_;
    QElapsedTimer sinceFocused_;
    // Requests since the window was last seen uncovered.
    int unansweredRecalls_ = 0;
    // The toolkit told of the focus coming since the last look.
    bool focusSeen_ = false;
};
