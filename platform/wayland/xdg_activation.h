#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct xdg_activation_v1;

class QWindow;

// The compositor's xdg_activation_v1 for one window, on the toolkit's own Wayland connection but
// on an event queue of its own, which the toolkit neither reads nor waits on. It lives as the
// window's child and asks again only kWaylandAttentionRepeat after it last asked.
class XdgActivation : public QObject {
    Q_OBJECT

public:
    // Asks for attention to the window, on the toolkit's Wayland connection.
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
