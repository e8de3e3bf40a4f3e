#pragma once

#include <QObject>
#include <memory>

#include "windows/design.h"
#include "windows/form_window.h"
#include "windows/window_host.h"

// One of the program's windows. The instance lives as long as the window host; its window and
// controls exist only while it is loaded. The host loads and unloads it, and runs its handlers.
class Form {
public:
    Form(WindowHost& host, const WindowDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool IsLoaded() const { return window_ != nullptr; }
    // The loaded window, or nullptr.
    FormWindow* Window() const { return window_.get(); }

protected:
    // Takes the controls that the handlers use and connects them to their handlers.
    virtual void Bind(FormWindow& window) = 0;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // A close request from the desktop unloads the window.
    virtual void Form_CloseRequest();

    // Runs `handler` whenever `sender` emits `signal`, as long as this window is loaded.
    template <class Sender, class Signal, class Derived>
    void On(Sender* sender, Signal signal, void (Derived::*handler)());

    WindowHost& host_;

private:
    friend class WindowHost;

    const WindowDesign& design_;
    std::unique_ptr<FormWindow> window_;
};

template <class Sender, class Signal, class Derived>
void Form::On(Sender* sender, Signal signal, void (Derived::*handler)()) {
    auto* self = static_cast<Derived*>(this);
    FormWindow* window = window_.get();
    QObject::connect(sender, signal, window, [this, self, window, handler] {
        // An unloaded window may linger until its handler returns; it runs nothing more.
        if (window_.get() == window) {
            host_.RunHandler([self, handler] { (self->*handler)(); });
        }
    });
}
