#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "windows/form.h"

class WindowHost;

class QLabel;
class QTextEdit;

// The alert: the reminder's message in large type under its title, the running time, and a
// colour and a beep every 600 ms until the user clicks it away.
class Form2 : public Form {
public:
    // Milliseconds on a monotonic clock.
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    // Keys and clicks that arrive this soon after the alert opens, or comes to the front again
    // from under another window, do nothing: they were meant for another window, and the alert
    // must not go away unseen.
    static constexpr std::chrono::milliseconds kInputIgnoredFor{1000};
    // How long a request to come to the front may take before the alert counts as left behind.
    static constexpr std::chrono::milliseconds kFrontAwaited{2000};

    explicit Form2(WindowHost& host);

    // The clock that measures how long the alert has been open; by default the system's
    // monotonic clock.
    void SetClock(MonotonicClock clock) { clock_ = std::move(clock); }

private:
    void Bind(FormWindow& window) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_CloseRequest() override;
    void Timer1_Timer();
    void Form_Click();
    void Text1_Click();
    void Form_KeyDown();
    void Form_BroughtForward();
    void Notification_ShowAlert(const QString& activationToken);
    void Notification_Stop();
    void Notification_Snooze();
    void Tray_ShowAlert(const QString& activationToken);
    void Tray_Stop();
    void Tray_Snooze();
    // To the front, with the token handed over with the user's choice, if any; the notification
    // comes back if the alert is still without the focus kFrontAwaited later.
    void BringForward(const QString& activationToken);
    // Looks, once kFrontAwaited has passed by the window's clock, whether the alert came forward.
    void CheckFrontAwaited();
    void ShowNotification();
    void SendAway();
    // The alert goes, the main window staying aside, and the reminder waits again.
    void PutOff();
    void StartFirstMoment();
    bool InFirstMoment() const;

    WindowHost& host_;
    QTextEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* l1 = nullptr;  // the blink cycle's tick counter, never shown

    // A late alert shows when it was due instead of the running time.
    bool ShowsDueTime = false;

    MonotonicClock clock_;
    std::chrono::milliseconds inputAcceptedFrom_{};
    // When the alert, asked to the front, counts as left behind if it is not there.
    std::optional<std::chrono::milliseconds> frontAwaitedUntil_;
};
