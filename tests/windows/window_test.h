#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "support/fake_services.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/window_host.h"

// The whole program on the offscreen platform, its desktop replaced by FakeServices.
class ProgramUnderTest {
public:
    // The clock writes times in the format of `clockLocale`.
    explicit ProgramUnderTest(const QLocale& clockLocale = QLocale::c()) : services(clockLocale) {
        host.Show<Form1>();
    }

    FakeServices services;
    WindowHost host{services};

    template <class F>
    FormWindow* Window() {
        return host.Instance<F>().Window();
    }
    // A control of the main, alert or about window.
    template <class Control>
    Control* Main(const char* name) {
        return Window<Form1>()->Find<Control>(name);
    }
    template <class Control>
    Control* Alert(const char* name) {
        return Window<Form2>()->Find<Control>(name);
    }
    template <class Control>
    Control* About(const char* name) {
        return Window<Form3>()->Find<Control>(name);
    }

    QLineEdit* TimeBox() { return Main<QLineEdit>("Text1"); }
    QTextEdit* MessageBox() { return Main<QTextEdit>("Text2"); }
    QLabel* Clock() { return Main<QLabel>("Label1"); }
    QPushButton* Button(const char* name) { return Main<QPushButton>(name); }
    QTextEdit* AlertMessage() { return Alert<QTextEdit>("Text1"); }
    QLabel* BlinkCounter() { return Alert<QLabel>("l1"); }

    bool MainVisible() { return Window<Form1>()->isVisible(); }
    bool AlertLoaded() { return host.Instance<Form2>().IsLoaded(); }

    // Types a reminder as the user would and presses start, with the clock showing the fake
    // clock's time.
    void Arm(const QString& time, const QString& message) {
        TickMain("Timer1");
        TimeBox()->setFocus();
        TimeBox()->selectAll();
        Type(TimeBox(), time);
        MessageBox()->setFocus();
        MessageBox()->selectAll();
        Type(MessageBox(), message);
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    }

    // Key presses that carry their text, as an Arabic keyboard layout sends them.
    static void Type(QWidget* widget, const QString& text) {
        if (text.isEmpty()) {
            QTest::keyClick(widget, Qt::Key_Delete);
        }
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Runs one tick of a main window timer now: "Timer1" the clock, "Timer2" the due check.
    void TickMain(const char* timer) { QMetaObject::invokeMethod(Main<QTimer>(timer), "timeout"); }

    // Runs one tick of the alert's blink timer, with the real timer held still.
    void TickAlert() {
        auto* timer = Window<Form2>()->Find<QTimer>("Timer1");
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }
};

// Moves the open alert's clock past its first moment, in which it ignores clicks and keys. The
// clock stands still in between, so each call moves it on by a whole moment.
inline void PassAlertsFirstMoment(ProgramUnderTest& program) {
    static std::chrono::milliseconds now = std::chrono::hours(24);
    now += Form2::kInputIgnoredFor;
    program.host.Instance<Form2>().SetClock([at = now] { return at; });
}
