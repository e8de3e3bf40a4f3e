#include "windows/form2.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "reminder/blink_cycle.h"
#include "toolkit/accessibility.h"
#include "toolkit/click_filter.h"
#include "toolkit/qt_color.h"
#include "windows/form1.h"
#include "windows/form2_design.h"
#include "windows/window_host.h"

namespace {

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

    On(window.Find<QTimer>("Timer1"), &QTimer::timeout, &Form2::Timer1_Timer);
    On(&window, &FormWindow::backgroundClicked, &Form2::Form_Click);
    On(new ClickFilter(Text1->viewport()), &ClickFilter::clicked, &Form2::Text1_Click);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        On(new QShortcut(key, &window), &QShortcut::activated, &Form2::Form_KeyDown);
    }
}

void Form2::Form_Load() {
    const Module1& module = host_.Module();
    Label3->setText(host_.Services().CurrentTimeText());
    Window()->setWindowTitle(QString::fromStdU16String(module.AlertTitle));
    Text1->setPlainText(QString::fromStdU16String(module.AlertMessage));
    l1->setText(QStringLiteral("0"));

    keysAcceptedFrom_ = clock_() + kKeysIgnoredFor;
    FormWindow* window = Window();
    window->setAccessibleDescription(Text1->toPlainText());
    // Once it is on screen.
    QTimer::singleShot(0, window, [window] { AnnounceAlert(*window); });
}

void Form2::Timer1_Timer() {
    Label3->setText(host_.Services().CurrentTimeText());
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
    host_.Show<Form1>();
    Unload();
}

void Form2::Text1_Click() {
    Unload();
    host_.Show<Form1>();
}

// Escape, Return and Enter dismiss the alert as a click on the message does.
void Form2::Form_KeyDown() {
    if (clock_() >= keysAcceptedFrom_) {
        Text1_Click();
    }
}

// Closing the alert from the desktop is clicking it away: the main window comes back instead of
// staying hidden with nothing left to bring it back.
void Form2::Form_CloseRequest() {
    Form_Click();
}
