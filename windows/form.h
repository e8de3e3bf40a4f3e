#pragma once

#include <QObject>
#include <memory>

#include "toolkit/design.h"
#include "toolkit/form_window.h"
#include "windows/handler_guard.h"

// One of the program's windows. The instance lives as long as the window host; its window and
// controls exist only while it is loaded. It loads, shows, hides and unloads itself, and runs its
// handlers under the guard that ends the program on a failure.
class Form : public QObject {
    Q_OBJECT

public:
    Form(HandlerGuard& guard, const WindowDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool IsLoaded() const { return window_ != nullptr; }
    // The loaded window, or nullptr.
    FormWindow* Window() const { return window_.get(); }

    // Loads the window if it is not loaded (its load handler runs inside this call), makes it
    // visible (restoring it when minimised) and activates it.
    void Show();
    // Makes a loaded window invisible; it stays loaded and its timers keep running.
    void Hide();
    // Runs the unload handler and destroys the window. A handler may unload its own window and go
    // on: the widgets go once control is back in the event loop that ran the handler, and the
    // program ends for want of a window only once the handler has returned.
    void Unload();

signals:
    // The window has unloaded; the instance stays.
    void unloaded();

protected:
    // Takes the controls that the handlers use and connects them to their handlers.
    virtual void Bind(FormWindow& window) = 0;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // A close request from the desktop unloads the window.
    virtual void Form_CloseRequest();

    // Runs `handler` whenever `sender` emits `signal`, as long as this window is loaded; a handler
    // that takes arguments gets the signal's.
    template <class Sender, class Signal, class Derived, class... Arguments>
    void On(Sender* sender, Signal signal, void (Derived::*handler)(Arguments...));

private:
    void Load();

    HandlerGuard& guard_;
    const WindowDesign& design_;
    std::unique_ptr<FormWindow> window_;
};

template <class Sender, class Signal, class Derived, class... Arguments>
void Form::On(Sender* sender, Signal signal, void (Derived::*handler)(Arguments...)) {
    auto* self = static_cast<Derived*>(this);
    FormWindow* window = window_.get();
    QObject::connect(sender, signal, window, [this, self, window, handler](Arguments... arguments) {
        // An unloaded window lingers until its handler returns: it runs nothing more.
        if (window_.get() == window) {
            guard_.Run([&] { (self->*handler)(arguments...); });
        }
    });
}
