#include "windows/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "platform/notices.h"
#include "platform/window_activation.h"
#include "reminder/reminder_engine.h"
#include "toolkit/placement.h"
#include "toolkit/text_view.h"
#include "windows/form1_design.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/window_host.h"

namespace {

const QString kMessageMissing =
    QStringLiteral("المعذرة لقد نسيت ان تكتب الرسالة التي تذكرك بالموعد ");
// For the time box left as loaded, and for a time before the clock's.
const QString kTimeRejected = QStringLiteral("عفواً لقد نسيت كتابة الوقت المطلوب");
// For a text that reads as no time of day. The example keeps the clock's own left-to-right order
// inside the Arabic sentence.
const QString kTimeUnreadable = QStringLiteral("اكتب الوقت كما تعرضه الساعة، مثل \u2066%1\u2069");
constexpr int kTopEdgeTwips = 200;

}  // namespace

Form1::Form1(WindowHost& host) : Form(host.Guard(), kForm1Design), host_(host) {}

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

    // The about button is the window's cancel button. Enter stays with the boxes: the message
    // box takes several lines.
    auto* cancel = new QShortcut(QKeySequence::Cancel, &window);
    QObject::connect(cancel, &QShortcut::activated, Command3, &QPushButton::click);
}

void Form1::Form_Load() {
    Text1->setText(host_.Services().CurrentTimeText());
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
        Armed = 0;
        tray_.Hide();
    }
}

void Form1::Command1_Click() {
    const QString message = Text2->toPlainText();
    Module1& module = host_.Module();
    // The window can be back while a reminder waits (from the tray); if this start is refused,
    // that reminder goes on with its own message and title.
    const Module1 waiting = module;
    module.AlertMessage = message.toStdU16String();
    module.AlertTitle = Text3->text().toStdU16String();

    const QString time = Text1->text();
    PlatformServices& services = host_.Services();
    const std::optional<int> clockSecond =
        ClockMoment ? std::optional(ClockMoment->second) : std::nullopt;
    const std::optional<int> timeSecond = services.ReadClockText(time, clockSecond);
    const ArmOutcome outcome = CheckArming(TextView(message), TextView(time),
                                           TextView(StartTimeText), timeSecond, clockSecond);
    if (outcome != ArmOutcome::Accepted && Armed == 1) {
        module = waiting;
    }
    switch (outcome) {
        case ArmOutcome::MessageMissing:
            services.ShowMessage(kMessageMissing, kNoticeTitle, kNoticeFlags);
            Text2->setFocus();
            break;
        case ArmOutcome::TimeRejected:
            services.ShowMessage(kTimeRejected, kNoticeTitle, kNoticeFlags);
            Text1->setFocus();
            break;
        case ArmOutcome::TimeUnreadable:
            services.ShowMessage(kTimeUnreadable.arg(services.CurrentTimeText()), kNoticeTitle,
                                 kNoticeFlags);
            Text1->setFocus();
            break;
        case ArmOutcome::Accepted:
            // What fires is what the box shows: the time in the clock's own text and digits.
            Text1->setText(services.ClockText(*timeSecond));
            module.AlertDueTime = Text1->text().toStdU16String();
            DueMoment = NextMomentAt(*ClockMoment, *timeSecond);
            Hide();
            Armed = 1;
            tray_.Show(Text1->text(), message);
            break;
    }
}

void Form1::Command2_Click() {
    host_.Services().EndProgram(ExitStatus::Normal);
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
    Armed = 0;
    tray_.Hide();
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
