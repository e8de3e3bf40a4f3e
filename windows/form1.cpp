#include "windows/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <utility>

#include "platform/attention/window_activation.h"
#include "platform/face/notices.h"
#include "reminder/reminder_engine.h"
#include "toolkit/placement.h"
#include "toolkit/text_view.h"
#include "windows/current_time_text.h"
#include "windows/form1_design.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/question.h"
#include "windows/window_host.h"

namespace {

const QString kMessageMissing =
    QStringLiteral("المعذرة لقد نسيت ان تكتب الرسالة التي تذكرك بالموعد ");
// For the time box left as loaded or emptied, and before the clock's first refresh.
const QString kTimeRejected = QStringLiteral("عفواً لقد نسيت كتابة الوقت المطلوب");
// For a text that reads as no time: what is read, with a time ahead and a span as the examples. The
// time keeps the clock's own left-to-right order inside the Arabic sentence.
const QString kTimeUnreadable = QStringLiteral(
    "عفواً، لم أفهم هذا الوقت.\n"
    "اكتب الساعة والدقائق، مثل \u2066%1\u2069، ولك أن تضيف الثواني،\n"
    "أو اكتب الساعة وحدها تتبعها «ص» أو «م»،\n"
    "أو اكتب المدة من الآن، مثل «بعد ١٠ دقائق».");
// For a span of time from now that names no time the box can show: why, and both ways to write a
// time that it can, the span and the clock's time ahead.
const QString kSpanEmpty =
    QStringLiteral("عفواً، هذه المدة صفر، ولا يكون التذكير إلا بعد مدة من الآن.\n");
const QString kSpanTooLong =
    QStringLiteral("عفواً، هذه المدة يوم أو أكثر، ولا يكون التذكير إلا خلال ٢٤ ساعة من الآن.\n");
const QString kBothWays = QStringLiteral(
    "اكتب المدة من الآن، مثل «بعد ١٠ دقائق»،\n"
    "أو اكتب الساعة والدقائق، مثل \u2066%1\u2069.");
// A time already gone by today: tomorrow at that time, or back to the box to correct it.
const QString kTimeGoneBy =
    QStringLiteral("الساعة \u2066%1\u2069 قد مضت اليوم.\nهل أذكّرك بموعدك غداً في هذه الساعة؟");
const QString kBackToTheTime = QStringLiteral("تعديل الوقت");
const QString kRemindTomorrow = QStringLiteral("ذكّرني غداً");
// Asked before the program ends, by its exit or by the end of the desktop session.
const QString kExitQuestion = QStringLiteral(
    "تذكيرك للساعة \u2066%1\u2069 ما زال ينتظر،\nولن يأتيك إن خرجت الآن.\nهل تريد الخروج؟");
const QString kKeepReminder = QStringLiteral("إبقاء التذكير");
const QString kExitAnyway = QStringLiteral("خروج");
// What the desktop shows to whoever logs out meanwhile, and among what keeps the computer awake.
const QString kWaitingReason = QStringLiteral("تذكيرك للساعة \u2066%1\u2069 ما زال ينتظر");
constexpr int kTopEdgeTwips = 200;

// The first whole half hour after a time of day (seconds since midnight): the example of a time
// to type, still ahead when the user has typed it.
int NextHalfHour(int second) {
    constexpr int kHalfHour = 30 * 60;
    constexpr int kDay = 24 * 60 * 60;
    return (second / kHalfHour + 1) * kHalfHour % kDay;
}

}  // namespace

Form1::Form1(WindowHost& host) : Form(host.Guard(), kForm1Design), host_(host) {
    // The tray icon outlives the window: it goes with the alert even while this window is closed.
    QObject::connect(&host_.Instance<Form2>(), &Form::unloaded, this,
                     [this] { host_.RunHandler([this] { Alert_Unload(); }); });
}

void Form1::Bind(FormWindow& window) {
    Label1 = window.Find<QLabel>("Label1");
    Text1 = window.Find<QLineEdit>("Text1");
    Text2 = window.Find<QTextEdit>("Text2");
    Text3 = window.Find<QLineEdit>("Text3");
    auto* Command3 = window.Find<QPushButton>("Command3");

    On(window.Find<QTimer>("Timer1"), &QTimer::timeout, &Form1::Timer1_Timer);
    On(window.Find<QTimer>("Timer2"), &QTimer::timeout, &Form1::Timer2_Timer);
    On(window.Find<QPushButton>("Command1"), &QPushButton::clicked, &Form1::Command1_Click);
    On(window.Find<QPushButton>("Command2"), &QPushButton::clicked, &Form1::Command2_Click);
    On(Command3, &QPushButton::clicked, &Form1::Command3_Click);
    On(&tray_, &ReminderTray::showWindowRequested, &Form1::Tray_ShowWindow);
    On(&tray_, &ReminderTray::cancelRequested, &Form1::Tray_CancelReminder);
    On(&tray_, &ReminderTray::exitRequested, &Form1::Command2_Click);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [this](QSessionManager& manager) { Session_CommitData(manager); });
    On(&host_.Services().Logout(), &LogoutNews::sessionRunsAgain, &Form1::Session_RunsAgain);

    // The about button is the window's cancel button. Enter stays with the boxes: the message
    // box takes several lines.
    auto* cancel = new QShortcut(QKeySequence::Cancel, &window);
    QObject::connect(cancel, &QShortcut::activated, Command3, &QPushButton::click);
}

void Form1::Form_Load() {
    Text1->setText(CurrentTimeText(host_.Services()));
    StartTimeText = Text1->text();
    WindowTitle = QStringLiteral(" تذكيرك بمواعيدك ");
    FormWindow& window = *Window();
    window.setWindowTitle(WindowTitle);
    window.move(WindowPlacement(window.screen()->availableGeometry(), window.size(),
                                TwipsToPixels(kTopEdgeTwips)));
}

void Form1::Timer1_Timer() {
    PlatformServices& services = host_.Services();
    const LocalMoment now = services.CurrentMoment();
    Label1->setText(services.ClockText(now.second));
    ClockMoment = now;
}

void Form1::Timer2_Timer() {
    if (IsDue(Armed, host_.Services().CurrentMoment(), DueMoment)) {
        host_.Services().Beep();
        host_.Show<Form2>();
        StopWaiting();
        tray_.ShowAlertChoices();
    }
}

void Form1::Command1_Click() {
    const QString message = Text2->toPlainText();
    const QString time = Text1->text();
    PlatformServices& services = host_.Services();
    const std::optional<int> clockSecond =
        ClockMoment ? std::optional(ClockMoment->second) : std::nullopt;
    const std::optional<int> timeSecond = services.ReadClockText(time, clockSecond);
    const std::optional<std::int64_t> span = services.ReadTimeSpan(time);
    const ArmOutcome outcome = span ? CheckArmingForSpan(TextView(message), *span)
                                    : CheckArming(TextView(message), TextView(time),
                                                  TextView(StartTimeText), timeSecond, clockSecond);
    const auto refuseTime = [&](const QString& refusal) {
        services.ShowMessage(refusal, kNoticeTitle, kNoticeFlags);
        Text1->setFocus();
    };
    const auto timeAhead = [&] {
        return services.ShortClockText(NextHalfHour(services.CurrentMoment().second));
    };
    switch (outcome) {
        case ArmOutcome::MessageMissing:
            services.ShowMessage(kMessageMissing, kNoticeTitle, kNoticeFlags);
            Text2->setFocus();
            break;
        case ArmOutcome::TimeRejected:
            refuseTime(kTimeRejected);
            break;
        case ArmOutcome::TimeUnreadable:
            refuseTime(kTimeUnreadable.arg(timeAhead()));
            break;
        case ArmOutcome::SpanEmpty:
            refuseTime((kSpanEmpty + kBothWays).arg(timeAhead()));
            break;
        case ArmOutcome::SpanTooLong:
            refuseTime((kSpanTooLong + kBothWays).arg(timeAhead()));
            break;
        case ArmOutcome::TimeGoneBy:
            // Tomorrow's, if the user says so.
            if (Ask(services, kTimeGoneBy.arg(services.ClockText(*timeSecond)), kNoticeTitle,
                    kQuestionFlags, kBackToTheTime, kRemindTomorrow) == Answer::Proceed) {
                StartWaiting(services.WallClock().NextShowing(*ClockMoment, *timeSecond), message);
            } else {
                Text1->setFocus();
            }
            break;
        case ArmOutcome::Accepted:
            // A span is counted from the press, to the second, whatever the clock label still
            // shows, in real time; past midnight it is tomorrow's, as the user named no time of
            // day. A time typed is due when the clock first shows it or a later one.
            StartWaiting(
                span ? services.WallClock().Shown(MomentAfter(services.CurrentMoment(), *span))
                     : services.WallClock().NextShowing(*ClockMoment, *timeSecond),
                message);
            break;
    }
}

// The alert's strings are written here alone, so that a refused start leaves a waiting reminder as
// it was set.
void Form1::StartWaiting(LocalMoment due, const QString& message) {
    Module1& module = host_.Module();
    module.AlertMessage = message.toStdU16String();
    module.AlertTitle = Text3->text().toStdU16String();
    WaitUntil(due);
    // The time the reminder was set for, which an alert put off or late shows again.
    module.AlertDueTime = Text1->text().toStdU16String();
}

void Form1::Snooze() {
    // Closed while the alert was open, the window loads again to watch the time, and steps aside.
    if (!IsLoaded()) {
        Show();
    }
    PlatformServices& services = host_.Services();
    WaitUntil(services.WallClock().Shown(SnoozeEnd(services.CurrentMoment())));
}

void Form1::WaitUntil(LocalMoment due) {
    PlatformServices& services = host_.Services();
    // What fires is what the box shows: the time in the clock's own text and digits.
    Text1->setText(services.ClockText(due.second));
    DueMoment = due;
    Hide();
    Armed = 1;
    tray_.Show(Text1->text(), QString::fromStdU16String(host_.Module().AlertMessage));
    const QString reason = kWaitingReason.arg(Text1->text());
    services.HoldLogout(reason);
    // Until the alert has been sent away: it rings for a user who is away.
    services.HoldIdleSuspend(reason);
}

// Fired, the reminder's alert still holds the idle suspend off.
void Form1::StopWaiting() {
    Armed = 0;
    host_.Services().ReleaseLogout();
}

// A waiting reminder or an open alert goes with the program, and with them the hold on the idle
// suspend.
void Form1::EndProgram(ExitStatus status) {
    PlatformServices& services = host_.Services();
    services.ReleaseIdleSuspend();
    services.EndProgram(status);
}

std::optional<Answer> Form1::AskToExit(const std::function<bool()>& asked) {
    return host_.Services().AskWhile(asked, kExitQuestion.arg(tray_.Time()), kNoticeTitle,
                                     kQuestionFlags, kKeepReminder, kExitAnyway);
}

void Form1::Command2_Click() {
    if (Armed == 1 && AskToExit([] { return true; }) != Answer::Proceed) {
        return;
    }
    EndProgram(ExitStatus::Normal);
}

void Form1::Command3_Click() {
    host_.Show<Form3>();
}

// The reminder keeps waiting; pressing start again sets it anew.
void Form1::Tray_ShowWindow() {
    Show();
}

void Form1::Tray_CancelReminder() {
    Show();
    StopWaiting();
    host_.Services().ReleaseIdleSuspend();
    tray_.Hide();
}

// The icon stays while the alert is open, and goes with it unless the alert was put off.
void Form1::Alert_Unload() {
    if (Armed != 1) {
        tray_.Hide();
        host_.Services().ReleaseIdleSuspend();
    }
}

// The window steps aside while a reminder waits; with none, the program ends as the window goes.
void Form1::Form_CloseRequest() {
    if (Armed != 1) {
        Form::Form_CloseRequest();
        return;
    }
    Hide();
    tray_.TellKeepsRunning();
}

void Form1::Session_CommitData(QSessionManager& manager) {
    QtSessionLogout logout(manager);
    Session_Logout(logout);
}

void Form1::Session_Logout(SessionLogout& logout) {
    PlatformServices& services = host_.Services();
    if (Armed != 1) {
        return;
    }
    // The hold is the question, and a turn of the program's own would stand in the desktop's list
    // as a second one. Asked again in the same logout, the session manager ends the session
    // despite the hold, and waits for it to go: the reminder goes with the program.
    if (services.DesktopAsksAtLogout()) {
        if (std::exchange(logoutAsked_, true)) {
            services.ReleaseLogout();
            services.ReleaseIdleSuspend();
        }
        return;
    }
    if (!logout.TakeTurn()) {
        return;
    }
    // Called off meanwhile, the logout leaves the reminder waiting under its hold; forced on, it
    // ends the program.
    const std::optional<Answer> answer = AskToExit([&logout] { return logout.TurnLasts(); });
    if (!answer) {
        return;
    }
    // As Qt's own example does: a kept reminder calls the logout off in one round.
    if (*answer == Answer::Decline) {
        logout.CallOff();
        return;
    }
    // The reminder goes, and the program with it even should another program call the logout
    // off; the desktop's hold goes first, so that the logout waits on nothing of the program's.
    StopWaiting();
    logout.GoOn();
    EndProgram(ExitStatus::Normal);
}

void Form1::Session_RunsAgain() {
    logoutAsked_ = false;
}

void Form1::Program_Signal(EndingSignal signal) {
    PlatformServices& services = host_.Services();
    if (const std::optional<QString> time = WaitingTime()) {
        // A terminal closed under the program is no reason to drop the reminder.
        if (signal == EndingSignal::HangUp) {
            return;
        }
        services.ReportDroppedReminder(signal, *time);
    }
    EndProgram(EndedBy(signal));
}

std::optional<QString> Form1::WaitingTime() const {
    return Armed == 1 ? std::optional(tray_.Time()) : std::nullopt;
}

void Form1::BringForward(const LaunchToken& launch) {
    Form& front = FrontWindow();
    front.Show();
    ActivateForLauncher(*front.Window(), launch);
}

Form& Form1::FrontWindow() {
    if (Form2& alert = host_.Instance<Form2>(); alert.IsLoaded()) {
        return alert;
    }
    if (Form3& about = host_.Instance<Form3>(); about.IsLoaded()) {
        return about;
    }
    return *this;
}
