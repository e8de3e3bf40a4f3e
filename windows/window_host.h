#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/face/platform_services.h"
#include "reminder/module1.h"
#include "windows/form.h"
#include "windows/handler_guard.h"

// Gives each window class one instance for the whole run and ends the program when no window is
// loaded any more (a hidden window is still loaded), looked at once the handler that unloaded one
// has run to its end: a handler may unload its own window, then show another. A failure escaping
// a handler ends the program with a message that names it.
class WindowHost {
public:
    explicit WindowHost(PlatformServices& services);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The one instance of `F`, created on first use.
    template <class F>
    F& Instance();

    // Shows the one instance of `F`, loading it first if need be.
    template <class F>
    void Show();

    // Runs a handler; a failure escaping it ends the program with a message that names it.
    void RunHandler(const std::function<void()>& handler) { guard_.Run(handler); }

    HandlerGuard& Guard() { return guard_; }
    PlatformServices& Services() { return services_; }
    Module1& Module() { return module1_; }

private:
    void EndIfNoneLoaded();

    PlatformServices& services_;
    HandlerGuard guard_{services_};
    Module1 module1_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> slots_;
};

template <class F>
F& WindowHost::Instance() {
    std::unique_ptr<Form>& slot = slots_[std::type_index(typeid(F))];
    if (!slot) {
        slot = std::make_unique<F>(*this);
        QObject::connect(slot.get(), &Form::unloaded, slot.get(),
                         [this] { guard_.WhenHandlersReturn([this] { EndIfNoneLoaded(); }); });
    }
    return static_cast<F&>(*slot);
}

template <class F>
void WindowHost::Show() {
    Instance<F>().Show();
}
