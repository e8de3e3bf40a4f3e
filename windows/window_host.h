#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/platform_services.h"
#include "reminder/module1.h"

class Form;
class FormWindow;

// Gives each window class one instance for the whole run, shows, hides and unloads it, starts the
// program with the main window and ends it when no window is loaded any more (a hidden window is
// still loaded). A failure escaping a handler ends the program with a message that names it.
class WindowHost {
public:
    explicit WindowHost(PlatformServices& services);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The one instance of `F`, created on first use.
    template <class F>
    F& Instance();

    // Loads the window if it is not loaded (its load handler runs inside this call), makes it
    // visible and activates it.
    template <class F>
    void Show() {
        Show(Instance<F>());
    }
    void Show(Form& form);
    // Makes a loaded window invisible; it stays loaded, its timers keep running.
    void Hide(Form& form);
    // Runs the unload handler and destroys the window. A handler may unload its own window and
    // go on: the widgets are deleted once control is back in the event loop.
    void Unload(Form& form);
    // Shows the main window.
    void Start();

    // Runs a handler; a failure escaping it ends the program with a message that names it.
    void RunHandler(const std::function<void()>& handler);

    PlatformServices& Services() { return services_; }
    Module1& Module() { return module1_; }

private:
    void Load(Form& form);
    void Retire(std::unique_ptr<FormWindow> window);
    bool AnyLoaded() const;
    void EndAfterFailure(const QString& failure);

    PlatformServices& services_;
    Module1 module1_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> slots_;
    std::vector<std::unique_ptr<FormWindow>> retired_;
    QObject retireContext_;
};

template <class F>
F& WindowHost::Instance() {
    std::unique_ptr<Form>& slot = slots_[std::type_index(typeid(F))];
    if (!slot) {
        slot = std::make_unique<F>(*this);
    }
    return static_cast<F&>(*slot);
}
