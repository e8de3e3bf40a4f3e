#include "windows/handler_guard.h"

#include <exception>

#include "platform/face/notices.h"
#include "platform/face/platform_services.h"

namespace {

const QString kFailureTitle = QStringLiteral("تذكير");

}  // namespace

void HandlerGuard::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        EndAfterFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        EndAfterFailure(QStringLiteral("خطأ غير معروف"));
    }
}

void HandlerGuard::EndAfterFailure(const QString& failure) {
    services_.ShowMessage(QStringLiteral("حدث خطأ غير متوقع وسيُغلق البرنامج:\n%1").arg(failure),
                          kFailureTitle, kNoticeFlags);
    services_.EndProgram(ExitStatus::Failure);
}
