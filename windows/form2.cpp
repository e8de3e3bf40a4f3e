#include "windows/form2.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "platform/attention/front_keeper.h"
#include "platform/attention/window_activation.h"
#include "platform/attention/window_attention.h"
#include "reminder/blink_cycle.h"
#include "toolkit/accessibility.h"
#include "toolkit/click_filter.h"
#include "toolkit/qt_color.h"
#include "windows/current_time_text.h"
#include "windows/form1.h"
#include "windows/form2_design.h"
#include "windows/window_host.h"

namespace {

// For screen readers, after the message of a late alert, and for its time label.
const QString kDueTimeDescription = QStringLiteral("كان موعده الساعة %1");
const QString kDueTimeLabelDescription = QStringLiteral("وقت الموعد، وقد فات");

std::chrono::milliseconds SinceProgramStart() {
    static const QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return std::chrono::milliseconds(sinceStart.elapsed());
}

}  // namespace

Form2::Form2(WindowHost& host)
    : Form(host.Guard(), kForm2Design), host_(host), clock_(SinceProgramStart) {}

void Form2::Bind(FormWindow& window) {
    Text1 = window.Find<QTextEdit>("Text1");
    Label3 = window.Find<QLabel>("Label3");
    l1 = window.Find<QLabel>("l1");

    auto* Timer1 = window.Find<QTimer>("Timer1");
    On(Timer1, &QTimer::timeout, &Form2::Timer1_Timer);
    // The blink's ticks also look whether the alert came to the front when asked.
    On(Timer1, &QTimer::timeout, &Form2::CheckFrontAwaited);
    On(&window, &FormWindow::backgroundClicked, &Form2::Form_Click);
    On(new ClickFilter(Text1->viewport()), &ClickFilter::clicked, &Form2::Text1_Click);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        On(new QShortcut(key, &window), &QShortcut::activated, &Form2::Form_KeyDown);
    }
    On(new FrontKeeper(window), &FrontKeeper::broughtForward, &Form2::Form_BroughtForward);
    AlertNotification& notification = host_.Services().Notification();
    On(&notification, &AlertNotification::showAlertRequested, &Form2::Notification_ShowAlert);
    On(&notification, &AlertNotification::stopRequested, &Form2::Notification_Stop);
    On(&notification, &AlertNotification::snoozeRequested, &Form2::Notification_Snooze);
    ReminderTray& tray = host_.Instance<Form1>().Tray();
    On(&tray, &ReminderTray::showAlertRequested, &Form2::Tray_ShowAlert);
    On(&tray, &ReminderTray::stopRequested, &Form2::Tray_Stop);
    On(&tray, &ReminderTray::snoozeRequested, &Form2::Tray_Snooze);
}

void Form2::Form_Load() {
    const Module1& module = host_.Module();
    const QString now = CurrentTimeText(host_.Services());
    const QString dueTime = QString::fromStdU16String(module.AlertDueTime);
    ShowsDueTime = !dueTime.isEmpty() && dueTime != now;
    Label3->setText(ShowsDueTime ? dueTime : now);
    Window()->setWindowTitle(QString::fromStdU16String(module.AlertTitle));
    Text1->setPlainText(QString::fromStdU16String(module.AlertMessage));
    l1->setText(QStringLiteral("0"));

    StartFirstMoment();
    frontAwaitedUntil_.reset();
    FormWindow* window = Window();
    QString description = Text1->toPlainText();
    if (ShowsDueTime) {
        description += u'\n' + kDueTimeDescription.arg(dueTime);
        Label3->setAccessibleDescription(kDueTimeLabelDescription);
    }
    window->setAccessibleDescription(description);
    ShowNotification();
    // Once it is on screen.
    QTimer::singleShot(0, window, [window] { AnnounceAlert(*window); });
}

void Form2::Form_Unload() {
    host_.Services().Notification().Withdraw();
}

void Form2::Timer1_Timer() {
    if (!ShowsDueTime) {
        Label3->setText(CurrentTimeText(host_.Services()));
    }
    const BlinkAction step = BlinkStep(l1->text().toStdString());
    l1->setText(QString::fromStdString(step.counter));
    if (step.color) {
        SetForeColor(*Text1, *step.color);
    }
    if (step.beep) {
        host_.Services().Beep();
    }
}

void Form2::Form_Click() {
    if (!InFirstMoment()) {
        Form_CloseRequest();
    }
}

void Form2::Text1_Click() {
    if (!InFirstMoment()) {
        SendAway();
    }
}

// Escape, Return and Enter dismiss the alert as a click on the message does.
void Form2::Form_KeyDown() {
    Text1_Click();
}

// Brought to the front again from under a window that covered it, the alert may now take keys and
// clicks meant for that window: they are ignored for a moment, as when it opened.
void Form2::Form_BroughtForward() {
    StartFirstMoment();
}

// The user chose the notification: the alert comes to the front with the focus.
void Form2::Notification_ShowAlert(const QString& activationToken) {
    BringForward(activationToken);
}

// «إيقاف» in the notification: a choice made there, so it counts from the first moment on.
void Form2::Notification_Stop() {
    SendAway();
}

void Form2::Notification_Snooze() {
    PutOff();
}

// The tray offers the notification's choices to a user whose desktop shows no notification.
void Form2::Tray_ShowAlert(const QString& activationToken) {
    BringForward(activationToken);
}

void Form2::Tray_Stop() {
    SendAway();
}

void Form2::Tray_Snooze() {
    PutOff();
}

// A window manager or compositor that keeps the alert behind the program in front (a fullscreen
// one, a focus-stealing prevention at its highest) would leave nothing in sight once the
// notification has gone with the choice: it comes back instead.
void Form2::BringForward(const QString& activationToken) {
    Show();
    if (!activationToken.isEmpty()) {
        ActivateForLauncher(*Window(), LaunchToken::Handed(activationToken));
    }
    frontAwaitedUntil_ = clock_() + kFrontAwaited;
    // On time, between two ticks.
    QTimer::singleShot(kFrontAwaited, Qt::PreciseTimer, Window(), [this] { CheckFrontAwaited(); });
}

void Form2::CheckFrontAwaited() {
    if (!IsLoaded() || !frontAwaitedUntil_ || clock_() < *frontAwaitedUntil_) {
        return;
    }
    frontAwaitedUntil_.reset();
    if (!HasFocus(*Window())) {
        ShowNotification();
    }
}

void Form2::ShowNotification() {
    const FormWindow* window = Window();
    host_.Services().Notification().Show(window->windowTitle(), window->accessibleDescription());
}

void Form2::SendAway() {
    Unload();
    host_.Show<Form1>();
}

// Set again before the alert goes, so that the tray keeps its icon.
void Form2::PutOff() {
    host_.Instance<Form1>().Snooze();
    Unload();
}

void Form2::StartFirstMoment() {
    inputAcceptedFrom_ = clock_() + kInputIgnoredFor;
}

bool Form2::InFirstMoment() const {
    return clock_() < inputAcceptedFrom_;
}

// Closing the alert from the desktop sends it away as a click on the background does: the main
// window comes back instead of staying hidden with nothing left to bring it back.
void Form2::Form_CloseRequest() {
    host_.Show<Form1>();
    Unload();
}
