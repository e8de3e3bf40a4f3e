#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <chrono>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct xdg_activation_v1;

class QWindow;

// How long after an attention request the next may follow. A compositor clears its sign once the
// window has the focus, even for a moment (a fullscreen program that takes the focus back at once),
// and the toolkit may not see that moment: the request is repeated while the window lacks the
// focus, which compositors answer without a second sign for one already shown; as often as a
// window manager's sign may be asked again, so that a request lost (for a surface not yet on
// screen) delays the next by no more.
inline constexpr std::chrono::milliseconds kWaylandAttentionRepeat{1000};

// The compositor's xdg_activation_v1 for one window, on the toolkit's own Wayland connection but
// on an event queue of its own, which the toolkit neither reads nor waits on. It lives as the
// window's child and asks again only kWaylandAttentionRepeat after it last asked.
class XdgActivation : public QObject {
    Q_OBJECT

public:
    // Asks the compositor for the user's attention to a window shown without the focus, on the
    // toolkit's Wayland connection: an activation request with a token that no user's action
    // backs, which compositors answer with their own sign (sway marks the window urgent, KWin has
    // it demand attention, GNOME says it "is ready"). Not a question of whether the window is
    // exposed: the toolkit counts a covered window as unexposed once the compositor stops asking
    // it to draw. A request for a surface not yet on screen, which compositors ignore, is repeated
    // with the others.
    static void AskForAttention(QWindow& window);

    ~XdgActivation() override;

private:
    XdgActivation(QWindow& window, wl_display* display);

    // A token for the surface, asked without a user's action; empty if the compositor gave none.
    QString RequestToken(wl_surface* surface);
    void Activate(const QString& token, wl_surface* surface);

    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version);

    wl_display* display_;
    wl_event_queue* queue_;
    wl_registry* registry_;
    xdg_activation_v1* activation_ = nullptr;
    QElapsedTimer sinceAsked_;
};
