#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>
#include <stdexcept>

#include "support/fake_services.h"
#include "windows/window_host.h"

namespace {

constexpr std::array kControls{
    ControlDesign{.name = "Text1",
                  .kind = ControlKind::TextBox,
                  .bounds = {150, 150, 1500, 300},
                  .text = "design",
                  .tabIndex = 0},
};
constexpr std::array kTimers{TimerDesign{"Timer1", 10}};
const WindowDesign kSampleDesign{.name = "Sample",
                                 .clientWidth = 3000,
                                 .clientHeight = 1500,
                                 .controls = kControls,
                                 .timers = kTimers};

// A small window of its own, to watch the host at work.
class SampleForm : public Form {
public:
    explicit SampleForm(WindowHost& host) : Form(host.Guard(), kSampleDesign) {}

    int loads = 0;
    int unloads = 0;
    int ticks = 0;
    int instanceValue = 0;  // a member of the instance, which outlives its window
    bool failOnTick = false;
    // Return in Text1 unloads the window, then waits in a nested event loop as a handler that
    // opens a modal box does, then goes on. What it saw of its window after the unload:
    struct AfterUnload {
        bool windowOutlivedNestedLoop;
        int timeoutsInNestedLoop;  // of the window's timer
        int ticksForALateSignal;   // handlers run for a signal its timer still sent
    };
    std::optional<AfterUnload> afterUnload;

    QLineEdit* Text1() const { return Window()->Find<QLineEdit>("Text1"); }

private:
    void Bind(FormWindow& window) override {
        On(window.Find<QTimer>("Timer1"), &QTimer::timeout, &SampleForm::Timer1_Timer);
        On(window.Find<QLineEdit>("Text1"), &QLineEdit::returnPressed, &SampleForm::Text1_Return);
    }
    void Text1_Return() {
        QPointer<FormWindow> window = Window();
        QPointer<QTimer> timer = window->Find<QTimer>("Timer1");
        QSignalSpy timeouts(timer, &QTimer::timeout);
        Unload();
        QEventLoop nested;
        QTimer::singleShot(50, &nested, &QEventLoop::quit);
        nested.exec();
        const auto timeoutsInNestedLoop = static_cast<int>(timeouts.count());
        const int ticksBefore = ticks;
        if (timer) {
            QMetaObject::invokeMethod(timer, "timeout");
        }
        afterUnload = AfterUnload{!window.isNull(), timeoutsInNestedLoop, ticks - ticksBefore};
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    void Timer1_Timer() {
        ++ticks;
        if (failOnTick) {
            failOnTick = false;
            throw std::runtime_error("disk on fire");
        }
    }
};

class OtherForm : public SampleForm {
public:
    using SampleForm::SampleForm;
};

// Binds a control by a name its design does not have.
class MisnamedForm : public Form {
public:
    explicit MisnamedForm(WindowHost& host) : Form(host.Guard(), kSampleDesign) {}

private:
    void Bind(FormWindow& window) override { window.Find<QLineEdit>("Text9"); }
};

}  // namespace

class WindowHostTest : public QObject {
    Q_OBJECT

private slots:
    void showLoadsOnceAndReusesTheInstance();
    void reloadReturnsControlsToDesign();
    void hiddenWindowStaysLoaded();
    void programEndsWhenNoWindowIsLoaded();
    void noWindowLoadedCountsOnceTheHandlerReturns_data();
    void noWindowLoadedCountsOnceTheHandlerReturns();
    void lastVisibleWindowGoingKeepsAHiddenOneRunning_data();
    void lastVisibleWindowGoingKeepsAHiddenOneRunning();
    void closeRequestUnloads();
    void handlerMayUnloadItsOwnWindowAndGoOn();
    void controlMissingFromTheDesignFailsLoudly();
    void failingHandlerEndsTheProgramWithAMessage();
    void windowsStartCentred();
};

void WindowHostTest::showLoadsOnceAndReusesTheInstance() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    host.Show<SampleForm>();

    SampleForm& form = host.Instance<SampleForm>();
    QCOMPARE(form.loads, 1);
    QVERIFY(form.Window()->isVisible());
    QCOMPARE(&host.Instance<SampleForm>(), &form);
    // One window of that name, not two.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        windows += widget->objectName() == u"Sample" && widget->isVisible() ? 1 : 0;
    }
    QCOMPARE(windows, 1);
}

void WindowHostTest::reloadReturnsControlsToDesign() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    SampleForm& form = host.Instance<SampleForm>();
    form.Text1()->setText(QStringLiteral("typed"));
    form.instanceValue = 7;

    QPointer<FormWindow> first = form.Window();
    host.Show<OtherForm>();  // keeps the program alive across the unload
    form.Unload();
    QVERIFY(!form.IsLoaded());
    QTRY_VERIFY(first.isNull());

    host.Show<SampleForm>();
    QCOMPARE(form.loads, 2);
    QCOMPARE(form.unloads, 1);
    QCOMPARE(form.Text1()->text(), QStringLiteral("design"));
    QCOMPARE(form.instanceValue, 7);
}

void WindowHostTest::hiddenWindowStaysLoaded() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    SampleForm& form = host.Instance<SampleForm>();
    form.Text1()->setText(QStringLiteral("kept"));

    form.Hide();
    QVERIFY(form.IsLoaded());
    QVERIFY(!form.Window()->isVisible());
    const int ticks = form.ticks;
    QTRY_VERIFY(form.ticks > ticks + 2);  // its timers keep running

    host.Show<SampleForm>();
    QCOMPARE(form.loads, 1);
    QCOMPARE(form.Text1()->text(), QStringLiteral("kept"));
    QVERIFY(!services.ended);
}

void WindowHostTest::programEndsWhenNoWindowIsLoaded() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    host.Show<OtherForm>();

    host.Instance<OtherForm>().Unload();
    QVERIFY(!services.ended);
    host.Instance<SampleForm>().Unload();
    QCOMPARE(services.ended, std::optional(ExitStatus::Normal));
}

// What a handler does after it has unloaded the last window loaded.
enum class ThenTheHandler { ShowsAnother, Returns, Fails };
Q_DECLARE_METATYPE(ThenTheHandler)

void WindowHostTest::noWindowLoadedCountsOnceTheHandlerReturns_data() {
    QTest::addColumn<ThenTheHandler>("then");
    QTest::addColumn<std::optional<ExitStatus>>("ended");
    QTest::newRow("shows another window: the program goes on")
        << ThenTheHandler::ShowsAnother << std::optional<ExitStatus>();
    QTest::newRow("returns: the program ends as it returns")
        << ThenTheHandler::Returns << std::optional(ExitStatus::Normal);
    QTest::newRow("fails: the program ends with the failure")
        << ThenTheHandler::Fails << std::optional(ExitStatus::Failure);
}

// A handler may unload the last window and go on: the program ends for want of a window only
// once the handler has run to its end, and not while it still runs.
void WindowHostTest::noWindowLoadedCountsOnceTheHandlerReturns() {
    QFETCH(ThenTheHandler, then);
    QFETCH(std::optional<ExitStatus>, ended);

    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    std::optional<ExitStatus> endedInside;
    host.RunHandler([&] {
        host.Instance<SampleForm>().Unload();
        endedInside = services.ended;
        switch (then) {
            case ThenTheHandler::ShowsAnother:
                host.Show<OtherForm>();
                break;
            case ThenTheHandler::Returns:
                break;
            case ThenTheHandler::Fails:
                throw std::runtime_error("disk on fire");
        }
    });
    QVERIFY2(!endedInside, "the program ended while the handler still ran");
    QCOMPARE(services.ended, ended);
}

enum class LastVisibleGoes { Unloaded, ClosedFromTheDesktop, MessageBoxClosed };
Q_DECLARE_METATYPE(LastVisibleGoes)

void WindowHostTest::lastVisibleWindowGoingKeepsAHiddenOneRunning_data() {
    QTest::addColumn<LastVisibleGoes>("goes");
    QTest::newRow("a window unloaded, as the alert clicked away") << LastVisibleGoes::Unloaded;
    QTest::newRow("a window closed from the desktop, as the about window")
        << LastVisibleGoes::ClosedFromTheDesktop;
    QTest::newRow("a message box closed") << LastVisibleGoes::MessageBoxClosed;
}

// With a reminder waiting the main window is hidden; the last visible window going must not end
// the program, as Qt's rule of quitting with the last visible window would. The forms' windows
// never close in Qt's sense (they hide, or ignore the request); a message box does. The rule acts
// only in a running event loop: the test runs one, ended by an exit of its own after the going.
void WindowHostTest::lastVisibleWindowGoingKeepsAHiddenOneRunning() {
    QFETCH(LastVisibleGoes, goes);

    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    host.Instance<SampleForm>().Hide();
    host.Show<OtherForm>();
    QMessageBox box(QMessageBox::Information, QStringLiteral("تذكير"), QStringLiteral("نص"),
                    QMessageBox::Ok);
    if (goes == LastVisibleGoes::MessageBoxClosed) {
        host.Instance<OtherForm>().Unload();
        box.show();
    }

    constexpr int kStillRunning = 42;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        switch (goes) {
            case LastVisibleGoes::Unloaded:
                host.Instance<OtherForm>().Unload();
                break;
            case LastVisibleGoes::ClosedFromTheDesktop:
                host.Instance<OtherForm>().Window()->close();
                break;
            case LastVisibleGoes::MessageBoxClosed:
                box.close();
                break;
        }
        // By a timer: Qt quits by a posted event, and an exit posted behind it would still run
        // in the same pass and overwrite its code; a timer comes only in a later pass.
        QTimer::singleShot(1, &scope, [] { QCoreApplication::exit(kStillRunning); });
    });
    QCOMPARE(QCoreApplication::exec(), kStillRunning);
    QVERIFY(!host.Instance<OtherForm>().IsLoaded());
    QVERIFY(host.Instance<SampleForm>().IsLoaded());
    QVERIFY(!services.ended);
}

void WindowHostTest::closeRequestUnloads() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    host.Show<OtherForm>();
    SampleForm& form = host.Instance<SampleForm>();

    QVERIFY(!form.Window()->close());  // the window decides; the host unloads it
    QVERIFY(!form.IsLoaded());
    QCOMPARE(form.unloads, 1);
}

// A handler may unload its own window and go on, even into a modal box's nested event loop: the
// window is not deleted under it, only once the handler has returned. Meanwhile the window is
// gone for the program: its timers are still and its controls' signals run no handler.
// The handler runs where the program runs its handlers, inside the running event loop: Qt 6.8
// carries out a deletion posted while no event loop runs in the next loop that does, the
// handler's nested one included.
void WindowHostTest::handlerMayUnloadItsOwnWindowAndGoOn() {
    FakeServices services;
    WindowHost host(services);
    host.Show<OtherForm>();
    host.Show<SampleForm>();
    SampleForm& form = host.Instance<SampleForm>();
    QPointer<FormWindow> window = form.Window();

    constexpr int kHandlerReturned = 42;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        // From the event loop, as the user's key comes.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Text1(), &key);
        QCoreApplication::exit(kHandlerReturned);
    });
    QCOMPARE(QCoreApplication::exec(), kHandlerReturned);
    QVERIFY(form.afterUnload.has_value());
    QVERIFY(form.afterUnload->windowOutlivedNestedLoop);
    QCOMPARE(form.afterUnload->timeoutsInNestedLoop, 0);
    QCOMPARE(form.afterUnload->ticksForALateSignal, 0);
    QVERIFY(!form.IsLoaded());
    QTRY_VERIFY(window.isNull());  // and its timer with it
}

void WindowHostTest::controlMissingFromTheDesignFailsLoudly() {
    FakeServices services;
    WindowHost host(services);
    host.RunHandler([&] { host.Show<MisnamedForm>(); });

    QCOMPARE(services.ended, std::optional(ExitStatus::Failure));
    QCOMPARE(services.messages.size(), 1u);
    QVERIFY2(services.messages.front().text.contains(u"Text9"),
             qPrintable(services.messages.front().text));
}

void WindowHostTest::failingHandlerEndsTheProgramWithAMessage() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    SampleForm& form = host.Instance<SampleForm>();
    form.failOnTick = true;

    QTRY_VERIFY(services.ended.has_value());
    QCOMPARE(*services.ended, ExitStatus::Failure);
    QCOMPARE(services.messages.size(), 1u);
    QVERIFY(services.messages.front().text.contains(u"disk on fire"));
}

void WindowHostTest::windowsStartCentred() {
    FakeServices services;
    WindowHost host(services);
    host.Show<SampleForm>();
    const QWidget* window = host.Instance<SampleForm>().Window();
    QCOMPARE(window->size(), QSize(200, 100));
    QCOMPARE(window->geometry().center(), window->screen()->geometry().center());
}

QTEST_MAIN(WindowHostTest)
#include "tst_window_host.moc"
