#include "windows/handler_guard.h"

#include <exception>

#include "platform/face/notices.h"
#include "platform/face/platform_services.h"
#include "platform/session/application_id.h"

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
                          kProgramName, kNoticeFlags);
    services_.EndProgram(ExitStatus::Failure);
}
