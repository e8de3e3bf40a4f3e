/*
 * Marks a window as wanting the user's attention on Wayland: it gets an activation token from the
 * compositor and hands it straight back in an activate request. AskForAttention finds or makes the
 * window's XdgActivation child, whose constructor binds the compositor's global, then calls
 * RequestToken and Activate. The compositor's answers arrive in callbacks run from RoundTrip, so
 * the calling thread blocks until they are in.
 */
#include "platform/wayland/xdg_activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>
#include <chrono>
#include <cstring>

#include "platform/wayland/xdg-activation-v1-client-protocol.h"

namespace {

// What the compositor did not give of attention: silent unless turned on.
Q_LOGGING_CATEGORY(lcWayland, "tadhkir.wayland", QtCriticalMsg)

// Sends what waits on the display and waits until the compositor has answered all of it on
// `queue`; false, with the connection's error told, where the connection failed.
bool RoundTrip(wl_display* display, wl_event_queue* queue, const char* asked) {
    if (wl_display_roundtrip_queue(display, queue) < 0) {
        qCWarning(lcWayland, "the Wayland connection failed while asking for %s: %s", asked,
                  std::strerror(wl_display_get_error(display)));
        return false;
    }
    return true;
}

// libwayland aborts on an event whose listener entry is null, so even an ignored event needs a
// function.
void IgnoreGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

void OnTokenDone(void* data, xdg_activation_token_v1* /*token*/, const char* token) {
    *static_cast<QString*>(data) = QString::fromUtf8(token);
}

const xdg_activation_token_v1_listener kTokenListener{&OnTokenDone};

}  // namespace

void XdgActivation::AskForAttention(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
    if (surface == nullptr) {
        return;
    }
    // Direct children only: a child window may carry an XdgActivation of its own, made for another
    // surface.
    auto* activation = window.findChild<XdgActivation*>(QString(), Qt::FindDirectChildrenOnly);
    if (activation == nullptr) {
        activation = new XdgActivation(
            window, static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")));
    }
    // A child that found no global is kept, so later calls end here without another round trip or
    // warning. The timer is invalid until a first request has gone out; after that, a call at 999
    // ms returns and one at 1000 ms goes on.
    if (activation->activation_ == nullptr ||
        (activation->sinceAsked_.isValid() &&
         std::chrono::milliseconds(activation->sinceAsked_.elapsed()) < kWaylandAttentionRepeat)) {
        return;
    }
    const QString token = activation->RequestToken(surface);
    // The timer starts only when a token came, so a failed attempt does not delay the next.
    if (!token.isEmpty()) {
        activation->Activate(token, surface);
        activation->sinceAsked_.start();
    }
}

XdgActivation::XdgActivation(QWindow& window, wl_display* display)
    : QObject(&window), display_(display), queue_(wl_display_create_queue(display)) {
    // The registry, and whatever is bound through it, answers on this queue alone.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // A new proxy inherits the queue of the one it is made from. Setting it on a wrapper puts the
    // registry on queue_ from birth and leaves the toolkit's display proxy on its own queue.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    static const wl_registry_listener listener{&XdgActivation::OnGlobal, &IgnoreGlobalRemoved};
    wl_registry_add_listener(registry_, &listener, this);
    if (RoundTrip(display_, queue_, "the compositor's globals") && activation_ == nullptr) {
        qCWarning(lcWayland, "the compositor offers no %s: windows cannot ask for attention",
                  xdg_activation_v1_interface.name);
    }
}

XdgActivation::~XdgActivation() {
    // The proxies go before the queue they are attached to. The display is the toolkit's, so it is
    // flushed but not disconnected.
    if (activation_ != nullptr) {
        xdg_activation_v1_destroy(activation_);
    }
    wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_event_queue_destroy(queue_);
}

void XdgActivation::OnGlobal(void* data, wl_registry* registry, uint32_t name,
                             const char* interface, uint32_t /*version*/) {
    auto* self = static_cast<XdgActivation*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 &&
        self->activation_ == nullptr) {
        self->activation_ = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

// Compositors send the token as they take the request's commit: it has come by the time the
// round trip that follows it returns.
QString XdgActivation::RequestToken(wl_surface* surface) {
    QString token;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation_);
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
    xdg_activation_token_v1_set_surface(request, surface);
    xdg_activation_token_v1_commit(request);
    if (RoundTrip(display_, queue_, "an activation token") && token.isEmpty()) {
        qCWarning(lcWayland, "the compositor gave no activation token");
    }
    // The listener holds the address of `token`, so the request must not outlive this call.
    xdg_activation_token_v1_destroy(request);
    return token;
}

void XdgActivation::Activate(const QString& token, wl_surface* surface) {
    xdg_activation_v1_activate(activation_, token.toUtf8().constData(), surface);
    // No answer is awaited here, so without the flush the request could linger in the client's
    // buffer.
    wl_display_flush(display_);
}
