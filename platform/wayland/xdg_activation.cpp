#include "platform/wayland/xdg_activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstring>

#include "platform/wayland/xdg-activation-v1-client-protocol.h"

namespace {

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
    auto* activation = window.findChild<XdgActivation*>(QString(), Qt::FindDirectChildrenOnly);
    if (activation == nullptr) {
        activation = new XdgActivation(
            window, static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")));
    }
    if (activation->activation_ == nullptr ||
        (activation->sinceAsked_.isValid() &&
         std::chrono::milliseconds(activation->sinceAsked_.elapsed()) < kWaylandAttentionRepeat)) {
        return;
    }
    const QString token = activation->RequestToken(surface);
    if (!token.isEmpty()) {
        activation->Activate(token, surface);
        activation->sinceAsked_.start();
    }
}

XdgActivation::XdgActivation(QWindow& window, wl_display* display)
    : QObject(&window), display_(display), queue_(wl_display_create_queue(display)) {
    // The registry, and whatever is bound through it, answers on this queue alone.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    static const wl_registry_listener listener{&XdgActivation::OnGlobal, &IgnoreGlobalRemoved};
    wl_registry_add_listener(registry_, &listener, this);
    wl_display_roundtrip_queue(display_, queue_);
}

XdgActivation::~XdgActivation() {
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
    wl_display_roundtrip_queue(display_, queue_);
    xdg_activation_token_v1_destroy(request);
    return token;
}

void XdgActivation::Activate(const QString& token, wl_surface* surface) {
    xdg_activation_v1_activate(activation_, token.toUtf8().constData(), surface);
    wl_display_flush(display_);
}
