#pragma once

#include <QUrl>
#include <functional>

#include "platform/clock_format.h"
#include "platform/platform_services.h"
#include "platform/system_beep.h"

// The platform services on the real desktop.
class DesktopServices : public PlatformServices {
public:
    using WebOpener = std::function<bool(const QUrl&)>;

    // `openWeb` hands a web address to the desktop's browser; by default QDesktopServices.
    explicit DesktopServices(const QLocale& locale = QLocale::system(), WebOpener openWeb = {});

    LocalMoment CurrentMoment() override;
    QString ClockText(int second) override;
    std::optional<int> ReadClockText(const QString& text) override;
    void ShowMessage(const QString& text, const QString& title, unsigned flags) override;
    void Beep() override;
    void RunShellCommand(const QString& commandLine, int windowStyle) override;
    void EndProgram(ExitStatus status) override;

private:
    ClockFormat clock_;
    SystemBeep beep_;
    WebOpener openWeb_;
};
