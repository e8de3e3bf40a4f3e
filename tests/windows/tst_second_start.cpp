/*
 * Puts the program into one of five situations, moves the focus to an unrelated window and then
 * asks the main form to come forward, as a second start would. The data rows pair each situation
 * with the object name of the window that must end up active. Whichever window that is, it must be
 * visible and not minimised, and the main window stays hidden only behind an open alert.
 */
#include "window_test.h"

// What the running program shows when it is started a second time.
enum class Scene { MainShown, MainMinimised, ReminderWaiting, AboutOpen, AlertOpen };
// Qt Test stores and fetches row values by meta-type, so a column of Scene needs this.
Q_DECLARE_METATYPE(Scene)

class SecondStartTest : public QObject {
    Q_OBJECT

private slots:
    void bringsForwardTheWindowInFront_data();
    void bringsForwardTheWindowInFront();
};

void SecondStartTest::bringsForwardTheWindowInFront_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("front");  // the window that comes forward
    QTest::newRow("main window shown") << Scene::MainShown << "Form1";
    QTest::newRow("main window minimised: restored") << Scene::MainMinimised << "Form1";
    QTest::newRow("reminder waiting: the main window comes back")
        << Scene::ReminderWaiting << "Form1";
    QTest::newRow("about window open") << Scene::AboutOpen << "Form3";
    QTest::newRow("alert open, the main window nowhere") << Scene::AlertOpen << "Form2";
}

void SecondStartTest::bringsForwardTheWindowInFront() {
    QFETCH(Scene, scene);
    QFETCH(QString, front);

    ProgramUnderTest program;
    switch (scene) {
        case Scene::MainShown:
            break;
        case Scene::MainMinimised:
            program.Window<Form1>()->showMinimized();
            break;
        case Scene::ReminderWaiting:
            QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
            break;
        case Scene::AboutOpen:
            QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
            break;
        case Scene::AlertOpen:
            QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
            // Arming only leaves the reminder waiting; with the clock text at its due time, the
            // Timer2 tick opens the alert.
            program.services.clockText = QStringLiteral("09:00:05");
            QVERIFY(program.TickMain("Timer2"));
            QVERIFY(program.AlertLoaded());
            break;
    }
    // Something else has the focus, as the launcher had.
    QWidget elsewhere;
    // Without this the expected window could already be active, and the comparison below would
    // pass even if BringForward did nothing.
    QVERIFY(TakeFocus(elsewhere));

    program.host.Instance<Form1>().BringForward({});
    // Activation may arrive later through the event loop, so this polls before the single checks
    // below.
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), front);
    QWidget* active = QApplication::activeWindow();
    QVERIFY(active->isVisible());
    QVERIFY(!active->isMinimized());
    QCOMPARE(program.MainVisible(), scene != Scene::AlertOpen);
    QVERIFY(!program.Window<Form1>()->isMinimized());
}

QTEST_MAIN(SecondStartTest)
#include "tst_second_start.moc"
