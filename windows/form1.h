#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/face/platform_services.h"
#include "platform/session/ending_signals.h"
#include "platform/session/launch_token.h"
#include "platform/session/session_logout.h"
#include "reminder/local_moment.h"
#include "windows/form.h"
#include "windows/reminder_tray.h"

class WindowHost;
class QLabel;
class QLineEdit;
class QTextEdit;
class QSessionManager;

// The main window: a live clock, the reminder's time and message, and the start, exit and about
// buttons. It arms the reminder, hides itself, and opens the alert when the clock shows the time.
class Form1 : public Form {
public:
    explicit Form1(WindowHost& host);

    ReminderTray& Tray() { return tray_; }

    // A second start: brings forward the window the user has in front (the alert while it is
    // open, else the about window while it is open, else this one) with the launcher's token.
    void BringForward(const LaunchToken& launch);

    // Told to end from outside: no question is asked. A hang-up leaves a waiting reminder waiting;
    // any other ending signal ends the program, saying which reminder goes with it.
    void Program_Signal(EndingSignal signal);

    // The session ends, and the program with it, unless the user keeps a waiting reminder. Where
    // the desktop asks about the logout hold itself, that is the one question, and the hold goes
    // when the session manager asks again in the same logout; else the program asks where the
    // session manager lets it, and takes its question back as the logout ends.
    void Session_Logout(SessionLogout& logout);

    // The time of the reminder that waits; nothing while none does.
    std::optional<QString> WaitingTime() const;

    // Sets the reminder whose alert is open again, with its message and title, for ten minutes
    // from now; the main window stays aside.
    void Snooze();

private:
    void Bind(FormWindow& window) override;
    void Form_Load() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Tray_ShowWindow();
    void Tray_CancelReminder();
    void Alert_Unload();
    Form& FrontWindow();
    void Form_CloseRequest() override;
    void Session_CommitData(QSessionManager& manager);
    void Session_RunsAgain();

    // Arms the reminder for `due` with `message`, and steps aside.
    void StartWaiting(LocalMoment due, const QString& message);
    // Arms the reminder that the alert's strings hold for `due`, and steps aside.
    void WaitUntil(LocalMoment due);
    void StopWaiting();
    void EndProgram(ExitStatus status);
    // Asks whether the waiting reminder may go with the program, for as long as `asked` holds.
    std::optional<Answer> AskToExit(const std::function<bool()>& asked);

    WindowHost& host_;

    // 1 while a reminder waits, 0 otherwise.
    std::int16_t Armed = 0;
    // The moment the clock label shows, from the same reading as its text; nothing before the
    // label's first refresh. Times typed are measured from it, so that a time equal to the
    // label's text is due at once even when the wall clock has already moved on.
    std::optional<LocalMoment> ClockMoment;
    // When the waiting reminder falls due.
    LocalMoment DueMoment;
    // The clock text the time box started with; a reminder for it would be no reminder.
    QString StartTimeText;
    QString WindowTitle;
    // Shown while a reminder waits.
    ReminderTray tray_;
    // Where the desktop asks at logout: whether the session manager has asked once in the logout
    // under way.
    bool logoutAsked_ = false;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QTextEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
};
