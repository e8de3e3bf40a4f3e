/*
 * Counts the handlers running inside one another, turns an escaping exception into a message and a
 * failed end of the program, and holds deferred work until the count is back at zero.
 */
#include "windows/handler_guard.h"

#include <exception>
#include <utility>

#include "platform/face/notices.h"
#include "platform/face/platform_services.h"
#include "platform/session/application_id.h"

void HandlerGuard::Run(const std::function<void()>& handler) {
    ++running_;
    try {
        handler();
    } catch (const std::exception& failure) {
        EndAfterFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        EndAfterFailure(QStringLiteral("خطأ غير معروف"));
    }
    if (--running_ == 0) {
        // Emptied before the loop, so that work starting another handler cannot alter the list
        // being walked.
        for (const std::function<void()>& then : std::exchange(whenHandlersReturn_, {})) {
            then();
        }
    }
}

void HandlerGuard::WhenHandlersReturn(std::function<void()> then) {
    if (running_ == 0) {
        then();
    } else {
        whenHandlersReturn_.push_back(std::move(then));
    }
}

void HandlerGuard::EndAfterFailure(const QString& failure) {
    services_.ShowMessage(QStringLiteral("حدث خطأ غير متوقع وسيُغلق البرنامج:\n%1").arg(failure),
                          kProgramName, kNoticeFlags);
    // Otherwise a queued check for loaded windows could still ask for a normal end after this
    // failure.
    whenHandlersReturn_.clear();
    services_.EndProgram(ExitStatus::Failure);
}
