#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "platform/session/session_logout.h"
#include "support/fake_services.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/window_host.h"

// The whole program on the offscreen platform, its desktop replaced by FakeServices.
//
// A window the test expects may be gone (unloaded by a fault under test): no helper reaches
// through a missing window. Those that find a control return nullptr and those that act return
// false, each with a warning that names what is missing; the test checks what it gets with
// QVERIFY, where a failure stops it.
class ProgramUnderTest {
public:
    // The clock writes times in the format of `clockLocale`.
    explicit ProgramUnderTest(const QLocale& clockLocale = QLocale::c()) : services(clockLocale) {
        host.Show<Form1>();
    }

    FakeServices services;
    WindowHost host{services};

    // The loaded window of F, or nullptr.
    template <class F>
    FormWindow* Window() {
        return host.Instance<F>().Window();
    }
    // A control of the main, alert or about window, or nullptr.
    template <class Control>
    Control* Main(const char* name) {
        return Find<Control>(Window<Form1>(), "the main window", name);
    }
    template <class Control>
    Control* Alert(const char* name) {
        return Find<Control>(Window<Form2>(), "the alert", name);
    }
    template <class Control>
    Control* About(const char* name) {
        return Find<Control>(Window<Form3>(), "the about window", name);
    }

    QLineEdit* TimeBox() { return Main<QLineEdit>("Text1"); }
    QTextEdit* MessageBox() { return Main<QTextEdit>("Text2"); }
    QLabel* Clock() { return Main<QLabel>("Label1"); }
    QPushButton* Button(const char* name) { return Main<QPushButton>(name); }
    QTextEdit* AlertMessage() { return Alert<QTextEdit>("Text1"); }
    QLabel* BlinkCounter() { return Alert<QLabel>("l1"); }

    bool MainVisible() { return Window<Form1>() != nullptr && Window<Form1>()->isVisible(); }
    bool AlertLoaded() { return host.Instance<Form2>().IsLoaded(); }

    // Types a reminder as the user would and presses start, with the clock showing the fake
    // clock's time; false if the main window is not there to take it.
    [[nodiscard]] bool Arm(const QString& time, const QString& message) {
        return TickMain("Timer1") && Press(time, message);
    }

    // Types a reminder and presses start, whatever the clock label shows.
    [[nodiscard]] bool Press(const QString& time, const QString& message) {
        QLineEdit* timeBox = TimeBox();
        QTextEdit* messageBox = MessageBox();
        QPushButton* start = Button("Command1");
        if (timeBox == nullptr || messageBox == nullptr || start == nullptr) {
            return false;
        }
        timeBox->setFocus();
        timeBox->selectAll();
        Type(timeBox, time);
        messageBox->setFocus();
        messageBox->selectAll();
        Type(messageBox, message);
        QTest::mouseClick(start, Qt::LeftButton);
        return true;
    }

    // Arms a reminder for `time` and moves the clock there; whether the alert opened.
    [[nodiscard]] bool Fire(const QString& time, const QString& message) {
        if (!Arm(time, message)) {
            return false;
        }
        services.clockText = time;
        return TickMain("Timer1") && TickMain("Timer2") && AlertLoaded();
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
    [[nodiscard]] bool TickMain(const char* timer) {
        QTimer* found = Main<QTimer>(timer);
        return found != nullptr && QMetaObject::invokeMethod(found, "timeout");
    }

    // Runs one tick of the alert's blink timer, with the real timer held still.
    [[nodiscard]] bool TickAlert() {
        QTimer* timer = Alert<QTimer>("Timer1");
        if (timer == nullptr) {
            return false;
        }
        timer->stop();
        return QMetaObject::invokeMethod(timer, "timeout");
    }

private:
    template <class Control>
    static Control* Find(FormWindow* window, const char* windowName, const char* name) {
        if (window == nullptr) {
            qWarning("%s is not loaded: no %s to use", windowName, name);
            return nullptr;
        }
        auto* control =
            window->findChild<Control*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            qWarning("%s has no %s of the kind the test uses", windowName, name);
        }
        return control;
    }
};

// Gives the focus to `elsewhere`, as a program opening a window takes it; whether it took it.
[[nodiscard]] inline bool TakeFocus(QWidget& elsewhere) {
    elsewhere.show();
    elsewhere.activateWindow();
    return QTest::qWaitForWindowActive(&elsewhere);
}

// Moves the open alert's clock past its first moment, in which it ignores clicks and keys. The
// clock stands still in between, so each call moves it on by a whole moment.
inline void PassAlertsFirstMoment(ProgramUnderTest& program) {
    static std::chrono::milliseconds now = std::chrono::hours(24);
    now += Form2::kInputIgnoredFor;
    program.host.Instance<Form2>().SetClock([at = now] { return at; });
}

// The ways the user can send the alert away.
enum class Dismissal {
    Background,
    Message,
    CloseRequest,
    Escape,
    Return,
    KeypadEnter,
    NotificationStop,
    TrayStop,
};
Q_DECLARE_METATYPE(Dismissal)

// The tray menu's entry that reads `text`.
inline QAction* TrayEntry(ProgramUnderTest& program, const QString& text) {
    const QList<QAction*> entries = program.host.Instance<Form1>().Tray().Menu().actions();
    const auto entry = std::ranges::find(entries, text, &QAction::text);
    return entry == entries.end() ? nullptr : *entry;
}

inline void Dismiss(ProgramUnderTest& program, Dismissal dismissal) {
    switch (dismissal) {
        case Dismissal::Background:
            QTest::mouseClick(program.Window<Form2>(), Qt::LeftButton, {}, QPoint(300, 235));
            break;
        case Dismissal::Message:
            QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
            break;
        case Dismissal::CloseRequest:
            program.Window<Form2>()->close();
            break;
        case Dismissal::Escape:
            QTest::keyClick(program.AlertMessage(), Qt::Key_Escape);
            break;
        case Dismissal::Return:
            QTest::keyClick(program.AlertMessage(), Qt::Key_Return);
            break;
        case Dismissal::KeypadEnter:
            QTest::keyClick(program.AlertMessage(), Qt::Key_Enter);
            break;
        case Dismissal::NotificationStop:
            emit program.services.notification.stopRequested();
            break;
        case Dismissal::TrayStop:
            if (QAction* stop = TrayEntry(program, AlertChoice::Stop)) {
                stop->trigger();
            } else {
                qWarning("the tray menu has no «%s»", qUtf8Printable(AlertChoice::Stop));
            }
            break;
    }
}

// The session manager's side of one logout: what the program asked of it.
class FakeLogout : public SessionLogout {
public:
    // Whether the session manager lets the program talk to the user.
    bool turnGiven = true;
    bool turnAsked = false;
    bool turnLasts = true;
    // "called off", "went on", or empty while the program has said neither.
    QString outcome;

    bool TakeTurn() override {
        turnAsked = true;
        return turnGiven;
    }
    bool TurnLasts() override { return turnLasts; }
    void CallOff() override { outcome = QStringLiteral("called off"); }
    void GoOn() override { outcome = QStringLiteral("went on"); }
};
