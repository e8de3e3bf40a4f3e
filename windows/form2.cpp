#include "windows/form2.h"

#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include "reminder/blink_cycle.h"
#include "windows/click_filter.h"
#include "windows/form1.h"
#include "windows/form2_design.h"
#include "windows/qt_color.h"

Form2::Form2(WindowHost& host) : Form(host, kForm2Design) {}

void Form2::Bind(FormWindow& window) {
    Text1 = window.Find<QTextEdit>("Text1");
    Label3 = window.Find<QLabel>("Label3");
    l1 = window.Find<QLabel>("l1");

    On(window.Find<QTimer>("Timer1"), &QTimer::timeout, &Form2::Timer1_Timer);
    On(&window, &FormWindow::backgroundClicked, &Form2::Form_Click);
    On(new ClickFilter(Text1->viewport()), &ClickFilter::clicked, &Form2::Text1_Click);
}

void Form2::Form_Load() {
    const Module1& module = host_.Module();
    Label3->setText(host_.Services().CurrentTimeText());
    Window()->setWindowTitle(QString::fromStdU16String(module.AlertTitle));
    Text1->setPlainText(QString::fromStdU16String(module.AlertMessage));
    l1->setText(QStringLiteral("0"));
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

// Closing the alert from the desktop is clicking it away: the main window comes back instead of
// staying hidden with nothing left to bring it back.
void Form2::Form_CloseRequest() {
    Form_Click();
}
