#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/face/alert_notification.h"
#include "platform/session/ending_signals.h"
#include "platform/session/logout_news.h"
#include "platform/times/local_clock.h"
#include "reminder/local_moment.h"

// What the program takes from the desktop. Windows receive these services and never read the wall
// clock or call the desktop behind their back, so tests can hand them a double.

// The message box flags of the designs: an exclamation icon with the text right-aligned.
inline constexpr unsigned kMessageExclamation = 0x30;
inline constexpr unsigned kMessageQuestion = 0x20;
inline constexpr unsigned kMessageRightAligned = 0x80000;

enum class ExitStatus { Normal = 0, Failure = 1 };

// A program ended by a signal reports it as the shell does: 128 and the signal's number.
inline ExitStatus EndedBy(EndingSignal signal) {
    return static_cast<ExitStatus>(128 + static_cast<int>(signal));
}

// The answer to a question: its safe choice, or the one that goes ahead.
enum class Answer { Decline, Proceed };

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The local date and time of the wall clock, to the second, with its offset from UTC.
    virtual LocalMoment CurrentMoment() = 0;
    // The local wall clock's time zone, which tells the moments it shows.
    virtual const LocalClock& WallClock() = 0;

    // The clock's text for a time of day (seconds since midnight) in the user's time format, with
    // hours, minutes and seconds. The format stays the same for the whole run.
    virtual QString ClockText(int second) = 0;
    // The user's hours-and-minutes text for a time of day: a time as a person would type it.
    virtual QString ShortClockText(int second) = 0;

    // The time of day that `text` means, as the clock writes it or as people type a time ("10:30",
    // "22:30", "10:30 pm", "١٠:٣٠ م"); nothing when it is no time. `clockSecond` is the time of day
    // the clock shows, which tells a time without AM/PM on a 12-hour clock: the next time today.
    virtual std::optional<int> ReadClockText(const QString& text,
                                             std::optional<int> clockSecond) = 0;
    // The span of time from now that `text` names, in seconds ("in 10 minutes", «بعد ربع ساعة»,
    // "+1:30"); nothing when it names none. A text that names a time of day names no span.
    virtual std::optional<std::int64_t> ReadTimeSpan(const QString& text) = 0;

    // A message box with one OK button, modal to the window that asked for it (the active one);
    // returns once it is closed.
    virtual void ShowMessage(const QString& text, const QString& title, unsigned flags) = 0;

    // The desktop notification that goes with the open alert.
    virtual AlertNotification& Notification() = 0;

    // A question in a message box like ShowMessage's, with a button for each choice, for as long
    // as `asked` holds. Declining is the default button, and Escape or closing the box declines
    // too. Returns once answered; once `asked` no longer holds, the question is taken back
    // unanswered and nothing is returned. `asked` is looked at again after each message the
    // program reads from outside (the session manager's and the session bus's among them).
    virtual std::optional<Answer> AskWhile(const std::function<bool()>& asked, const QString& text,
                                           const QString& title, unsigned flags,
                                           const QString& decline, const QString& proceed) = 0;

    // While a reminder waits, asks the desktop to hold back logging out, for `reason`; a later
    // call replaces the reason. Where the desktop offers no such request, nothing happens.
    virtual void HoldLogout(const QString& reason) = 0;
    // Released in the middle of a logout, the hold is gone before the program answers it, so that
    // the logout waits on nothing of the program's.
    virtual void ReleaseLogout() = 0;
    // Whether the desktop shows whoever logs out the hold with its reason, among the programs that
    // hold logging out back, and asks them whether to log out anyway.
    virtual bool DesktopAsksAtLogout() = 0;
    // Where it does, what its session manager tells of the logout.
    virtual LogoutNews& Logout() = 0;

    // While a reminder waits or its alert rings, asks the desktop to hold off suspending the
    // computer when the user is away, for `reason`; a later call replaces the reason. The screen
    // still blanks and locks, and the user may still suspend it. Where the desktop offers no such
    // hold, nothing happens.
    virtual void HoldIdleSuspend(const QString& reason) = 0;
    virtual void ReleaseIdleSuspend() = 0;

    // The desktop's default beep; returns at once.
    virtual void Beep() = 0;

    // Starts "start <web address>" through the desktop's opener for web addresses. Returns at
    // once; the window style asks for a minimised window where the platform knows of one.
    virtual void RunShellCommand(const QString& commandLine, int windowStyle) = 0;

    // Ends the program at once, closing every window and running no handler.
    virtual void EndProgram(ExitStatus status) = 0;

    // Says on standard error that `signal` ends the program and the reminder for `time` with it.
    virtual void ReportDroppedReminder(EndingSignal signal, const QString& time) = 0;
};
