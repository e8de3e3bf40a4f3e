#include "windows/window_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <exception>

#include "platform/notices.h"
#include "windows/form.h"
#include "windows/form1.h"

namespace {

const QString kFailureTitle = QStringLiteral("تذكير");

}  // namespace

WindowHost::WindowHost(PlatformServices& services) : services_(services) {
    // The program lives as long as a window is loaded, hidden or not; see FormUnloaded.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

WindowHost::~WindowHost() {
    slots_.clear();
    // A window unloaded by the handler that ended the event loop is still waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowHost::Start() {
    RunHandler([this] { Show<Form1>(); });
}

void WindowHost::FormUnloaded() {
    const bool anyLoaded =
        std::ranges::any_of(slots_, [](const auto& slot) { return slot.second->IsLoaded(); });
    if (!anyLoaded) {
        services_.EndProgram(ExitStatus::Normal);
    }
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
