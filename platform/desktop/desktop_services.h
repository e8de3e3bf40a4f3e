/*
 * Gathers the program's desktop facilities behind the PlatformServices interface: many calls pass
 * straight to a member that does one job, such as clock_ for clock texts or logoutInhibitor_ for
 * logout. Message boxes and the end of the program are handled by the class itself. A web page
 * opens asynchronously: RunShellCommand() hands the address to webOpener_, and an outcome that
 * failed comes back later to ReportUnopened(), which shows a notice.
 */
#pragma once

#include <QString>
#include <QUrl>

#include "platform/desktop/desktop_notification.h"
#include "platform/desktop/system_beep.h"
#include "platform/desktop/web_opener.h"
#include "platform/face/platform_services.h"
#include "platform/session/idle_suspend_inhibitor.h"
#include "platform/session/logout_inhibitor.h"
#include "platform/times/clock_format.h"

// The platform services on the real desktop.
class DesktopServices : public PlatformServices {
public:
    // `webOpener` is the program that hands a web address, its one argument, to the desktop's
    // browser.
    explicit DesktopServices(const QLocale& locale = QLocale::system(),
                             QString webOpener = QStringLiteral("xdg-open"));

    LocalMoment CurrentMoment() override;
    const LocalClock& WallClock() override { return wallClock_; }
    QString ClockText(int second) override;
    QString ShortClockText(int second) override;
    std::optional<int> ReadClockText(const QString& text, std::optional<int> clockSecond) override;
    std::optional<std::int64_t> ReadTimeSpan(const QString& text) override;
    void ShowMessage(const QString& text, const QString& title, unsigned flags) override;
    AlertNotification& Notification() override { return notification_; }
    // Gives no answer once `asked` returns false, which is tested after each socket read while the
    // box is open and again when it has closed. Escape counts as declining.
    std::optional<Answer> AskWhile(const std::function<bool()>& asked, const QString& text,
                                   const QString& title, unsigned flags, const QString& decline,
                                   const QString& proceed) override;
    void HoldLogout(const QString& reason) override;
    void ReleaseLogout() override;
    bool DesktopAsksAtLogout() override;
    LogoutNews& Logout() override { return logoutInhibitor_; }
    void HoldIdleSuspend(const QString& reason) override { idleSuspendInhibitor_.Hold(reason); }
    void ReleaseIdleSuspend() override { idleSuspendInhibitor_.Release(); }
    void Beep() override;
    void RunShellCommand(const QString& commandLine, int windowStyle) override;
    // Returns to the caller: the windows are hidden at once, but the exit takes effect in the
    // event loop, the running one or the one yet to start.
    void EndProgram(ExitStatus status) override;
    void ReportDroppedReminder(EndingSignal signal, const QString& time) override;

private:
    void ReportUnopened(const QUrl& address);

    ClockFormat clock_;
    LocalClock wallClock_{QTimeZone::systemTimeZone()};
    SystemBeep beep_;
    WebOpener webOpener_;
    DesktopNotification notification_;
    LogoutInhibitor logoutInhibitor_;
    IdleSuspendInhibitor idleSuspendInhibitor_;
};
