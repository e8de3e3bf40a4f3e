#include "windows/window_host.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "platform/notices.h"
#include "windows/design_builder.h"
#include "windows/form.h"
#include "windows/form1.h"

namespace {

const QString kFailureTitle = QStringLiteral("تذكير");

void CentreOnPrimaryScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.move(screen->geometry().center() - window.rect().center());
    }
}

}  // namespace

WindowHost::WindowHost(PlatformServices& services) : services_(services) {
    // The program lives as long as a window is loaded, hidden or not; see Unload.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

WindowHost::~WindowHost() = default;

void WindowHost::Show(Form& form) {
    if (!form.IsLoaded()) {
        Load(form);
    }
    FormWindow& window = *form.Window();
    window.show();
    window.raise();
    window.activateWindow();
}

void WindowHost::Hide(Form& form) {
    if (form.IsLoaded()) {
        form.Window()->hide();
    }
}

void WindowHost::Load(Form& form) {
    form.window_ = std::make_unique<FormWindow>();
    FormWindow& window = *form.window_;
    BuildWindow(form.design_, window);
    CentreOnPrimaryScreen(window);
    form.Bind(window);
    form.On(&window, &FormWindow::closeRequested, &Form::Form_CloseRequest);
    form.Form_Load();
}

void WindowHost::Unload(Form& form) {
    if (!form.IsLoaded()) {
        return;
    }
    form.Form_Unload();
    std::unique_ptr<FormWindow> window = std::move(form.window_);
    window->hide();
    for (QTimer* timer : window->findChildren<QTimer*>()) {
        timer->stop();
    }
    Retire(std::move(window));
    if (!AnyLoaded()) {
        services_.EndProgram(ExitStatus::Normal);
    }
}

// The handler that unloaded the window may still be running inside one of its controls.
void WindowHost::Retire(std::unique_ptr<FormWindow> window) {
    retired_.push_back(std::move(window));
    QMetaObject::invokeMethod(
        &retireContext_, [this] { retired_.clear(); }, Qt::QueuedConnection);
}

bool WindowHost::AnyLoaded() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot.second->IsLoaded(); });
}

void WindowHost::Start() {
    RunHandler([this] { Show<Form1>(); });
}

void WindowHost::RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        EndAfterFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        EndAfterFailure(QStringLiteral("خطأ غير معروف"));
    }
}

void WindowHost::EndAfterFailure(const QString& failure) {
    services_.ShowMessage(QStringLiteral("حدث خطأ غير متوقع وسيُغلق البرنامج:\n%1").arg(failure),
                          kFailureTitle, kNoticeFlags);
    services_.EndProgram(ExitStatus::Failure);
}
