#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/face/platform_services.h"
#include "platform/session/idle_suspend_inhibitor.h"
#include "platform/times/clock_format.h"
#include "platform/times/local_clock.h"

// The alert's notification for tests: what the program shows and withdraws is recorded; a test
// plays the user's choices by emitting the notification's signals.
class FakeNotification : public AlertNotification {
public:
    struct Shown {
        QString title;
        QString message;
    };
    std::vector<Shown> shown;
    int withdrawals = 0;

    void Show(const QString& title, const QString& message) override {
        shown.push_back({title, message});
    }
    void Withdraw() override { ++withdrawals; }
};

// Platform services for tests: the clock shows whatever the test sets, in the time format of the
// locale given (a 24-hour clock unless told), and everything the program asks of the desktop is
// recorded instead of done; questions get the answer the test scripts. The wall clock is
// `clockText` (always as "HH:mm:ss") on `day`, so a test can move it forward, back, over midnight
// and across days; its zone is UTC unless the test sets one, and then the test sets the clock by
// the instant (`SetInstant`), which tells the offset that the wall clock alone may not.
class FakeServices : public PlatformServices {
public:
    explicit FakeServices(const QLocale& clockLocale = QLocale::c()) : format_(clockLocale) {}

    struct Message {
        QString text;
        QString title;
        unsigned flags;
    };
    struct Question {
        QString text;
        QString title;
        unsigned flags;
        QString decline;
        QString proceed;
    };
    struct Command {
        QString commandLine;
        int windowStyle;
    };

    static inline const std::int64_t kFirstDay = QDate(2026, 12, 12).toJulianDay();

    QString clockText = QStringLiteral("09:00:00");
    std::int64_t day = kFirstDay;
    int offset = 0;  // the wall clock's, from UTC
    std::vector<Message> messages;
    std::vector<Question> questions;
    // What the user answers to every question.
    Answer answer = Answer::Decline;
    // What happens while a question is open, before the user answers it.
    std::function<void()> whileAsked;
    // The reason logging out is held back for, while it is.
    std::optional<QString> logoutHeldFor;
    // Whether the desktop lists the logout hold and asks whoever logs out about it.
    bool desktopAsksAtLogout = false;
    // Where it does: the test tells when its session runs again.
    LogoutNews logoutNews;
    // The reason the idle suspend is held off for, while it is.
    std::optional<QString> idleSuspendHeldFor;
    // Where the test gives one, the hold on the idle suspend is also asked of a desktop's services
    // through the program's own inhibitor.
    IdleSuspendInhibitor* idleSuspendDesktop = nullptr;
    std::vector<Command> commands;
    int beeps = 0;
    std::optional<ExitStatus> ended;
    struct DroppedReminder {
        EndingSignal signal;
        QString time;
    };
    // What the program said on standard error of a reminder dropped by a signal.
    std::vector<DroppedReminder> droppedReminders;
    FakeNotification notification;

    // Sets the wall clock from "DAY HH:mm:ss", DAY counting from the first day.
    void SetWallClock(const QString& dayAndTime) {
        const QStringList parts = dayAndTime.split(u' ');
        day = kFirstDay + parts.value(0).toInt();
        clockText = parts.value(1);
    }

    void SetTimeZone(const QTimeZone& zone) { wallClock_ = LocalClock(zone); }
    // Sets the wall clock to what the zone shows at `secondsSinceEpoch`.
    void SetInstant(std::int64_t secondsSinceEpoch) {
        const LocalMoment moment = wallClock_.MomentAt(secondsSinceEpoch);
        day = moment.day;
        clockText = QTime::fromMSecsSinceStartOfDay(moment.second * 1000).toString(u"HH:mm:ss");
        offset = moment.offset;
    }

    LocalMoment CurrentMoment() override {
        const QTime wallClock = QTime::fromString(clockText, QStringLiteral("HH:mm:ss"));
        if (!wallClock.isValid()) {
            qFatal("FakeServices: clockText \"%s\" is not HH:mm:ss", qPrintable(clockText));
        }
        return {day, wallClock.msecsSinceStartOfDay() / 1000, offset};
    }
    const LocalClock& WallClock() override { return wallClock_; }
    QString ClockText(int second) override { return format_.Text(second); }
    QString ShortClockText(int second) override { return format_.ShortText(second); }
    std::optional<int> ReadClockText(const QString& text, std::optional<int> clockSecond) override {
        return format_.Read(text, clockSecond);
    }
    std::optional<std::int64_t> ReadTimeSpan(const QString& text) override {
        return format_.ReadSpan(text);
    }
    void ShowMessage(const QString& text, const QString& title, unsigned flags) override {
        messages.push_back({text, title, flags});
    }
    AlertNotification& Notification() override { return notification; }
    std::optional<Answer> AskWhile(const std::function<bool()>& asked, const QString& text,
                                   const QString& title, unsigned flags, const QString& decline,
                                   const QString& proceed) override {
        questions.push_back({text, title, flags, decline, proceed});
        if (whileAsked) {
            whileAsked();
        }
        return asked() ? std::optional(answer) : std::nullopt;
    }
    void HoldLogout(const QString& reason) override { logoutHeldFor = reason; }
    void ReleaseLogout() override { logoutHeldFor.reset(); }
    bool DesktopAsksAtLogout() override { return desktopAsksAtLogout; }
    LogoutNews& Logout() override { return logoutNews; }
    void HoldIdleSuspend(const QString& reason) override {
        idleSuspendHeldFor = reason;
        if (idleSuspendDesktop != nullptr) {
            idleSuspendDesktop->Hold(reason);
        }
    }
    void ReleaseIdleSuspend() override {
        idleSuspendHeldFor.reset();
        if (idleSuspendDesktop != nullptr) {
            idleSuspendDesktop->Release();
        }
    }
    void Beep() override { ++beeps; }
    void RunShellCommand(const QString& commandLine, int windowStyle) override {
        commands.push_back({commandLine, windowStyle});
    }
    void EndProgram(ExitStatus status) override { ended = status; }
    void ReportDroppedReminder(EndingSignal signal, const QString& time) override {
        droppedReminders.push_back({signal, time});
    }

private:
    ClockFormat format_;
    LocalClock wallClock_{QTimeZone::utc()};
};
