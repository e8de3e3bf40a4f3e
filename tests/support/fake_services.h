#pragma once

#include <QLocale>
#include <optional>
#include <vector>

#include "platform/clock_format.h"
#include "platform/platform_services.h"

// Platform services for tests: the clock shows whatever the test sets, on a 24-hour clock, and
// everything the program asks of the desktop is recorded instead of done.
class FakeServices : public PlatformServices {
public:
    struct Message {
        QString text;
        QString title;
        unsigned flags;
    };
    struct Command {
        QString commandLine;
        int windowStyle;
    };

    QString clockText = QStringLiteral("09:00:00");
    std::vector<Message> messages;
    std::vector<Command> commands;
    int beeps = 0;
    std::optional<ExitStatus> ended;

    QString CurrentTimeText() override { return clockText; }
    bool IsClockText(const QString& text) override { return format_.IsClockText(text); }
    void ShowMessage(const QString& text, const QString& title, unsigned flags) override {
        messages.push_back({text, title, flags});
    }
    void Beep() override { ++beeps; }
    void RunShellCommand(const QString& commandLine, int windowStyle) override {
        commands.push_back({commandLine, windowStyle});
    }
    void EndProgram(ExitStatus status) override { ended = status; }

private:
    ClockFormat format_{QLocale::c()};
};
