/*
 * Drives the about window from the main window's Command3 button and checks how it opens, looks,
 * follows its link and closes. Each test builds its own ProgramUnderTest, so no window, recorded
 * command or clock text carries over to the next. Opening the link shows up as an entry in the
 * fake services' command list, while closing is read from whether the host still has Form3 loaded.
 */
#include "assets/maker_address.h"
#include "window_test.h"

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aboutButtonOpensOneWindow();
    void linkOpensTheMakersPageEachClick();
    void pointerChangesOnlyOverTheLink();
    void clickElsewhereCloses();
    void escapeCloses();
    // QtTest pairs this with keysOpenTheLink by its name and runs that test once for each row, so
    // the two must be renamed together.
    void keysOpenTheLink_data();
    void keysOpenTheLink();
    void linkShowsItsFocusInsideItsArea();
    void closingItKeepsAWaitingReminder();
};

void AboutWindowTest::aboutButtonOpensOneWindow() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    FormWindow* about = program.Window<Form3>();
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    // The same pointer shows that a second click on the button reuses the open window instead of
    // making another.
    QCOMPARE(program.Window<Form3>(), about);

    QCOMPARE(about->size(), QSize(301, 200));
    QCOMPARE(about->windowTitle(), QStringLiteral("Form3"));
    QCOMPARE(program.About<QLabel>("Label1")->geometry(), QRect(16, 168, 265, 33));
}

void AboutWindowTest::linkOpensTheMakersPageEachClick() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    auto* link = program.About<QLabel>("Label1");
    for (int click = 1; click <= 3; ++click) {
        QTest::mouseClick(link, Qt::LeftButton);
        // Checking the size inside the loop ties one command to each click; a total taken
        // afterwards would not show which click went wrong.
        QCOMPARE(program.services.commands.size(), static_cast<std::size_t>(click));
    }
    for (const FakeServices::Command& command : program.services.commands) {
        QCOMPARE(command.commandLine, QStringLiteral("start ") + QLatin1String(kMakerAddress));
        QCOMPARE(command.windowStyle, 2);
    }
    QVERIFY(program.Window<Form3>()->isVisible());
}

void AboutWindowTest::pointerChangesOnlyOverTheLink() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    QCOMPARE(program.Window<Form3>()->cursor().shape(), Qt::ArrowCursor);
    const QCursor pointer = program.About<QLabel>("Label1")->cursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QVERIFY(!pointer.pixmap().isNull());
}

void AboutWindowTest::clickElsewhereCloses() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    // Label1 begins at y = 168, so (150, 60) lies on the window well above the link.
    QTest::mouseClick(program.Window<Form3>(), Qt::LeftButton, {}, QPoint(150, 60));
    QVERIFY(!program.host.Instance<Form3>().IsLoaded());
    QVERIFY(program.services.commands.empty());
    QVERIFY(program.MainVisible());

    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);  // it opens again
    QVERIFY(program.Window<Form3>()->isVisible());
}

void AboutWindowTest::escapeCloses() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    // The key goes to whichever widget has the focus, so the about window must be active first;
    // otherwise Escape could reach the main window.
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form3>()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!program.host.Instance<Form3>().IsLoaded());
    QVERIFY(program.services.commands.empty());
    QVERIFY(program.MainVisible());
}

void AboutWindowTest::keysOpenTheLink_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// The link is the window's one stop in the keyboard order; its keys open the page as a click
// does, and the window stays.
void AboutWindowTest::keysOpenTheLink() {
    QFETCH(Qt::Key, key);

    ProgramUnderTest program;
    QTest::keyClick(program.Button("Command3"), Qt::Key_Space);  // the about button, by keyboard
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form3>()));
    auto* link = program.About<QLabel>("Label1");
    QCOMPARE(QApplication::focusWidget(), link);
    // With a single stop in the order, Tab comes round to the link again.
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);

    QTest::keyClick(link, key);
    QCOMPARE(program.services.commands.size(), 1u);
    QCOMPARE(program.services.commands.front().commandLine,
             QStringLiteral("start ") + QLatin1String(kMakerAddress));
    QVERIFY(program.Window<Form3>()->isVisible());
}

// The focus mark is drawn inside the link area; the rest of the window looks the same with or
// without it.
void AboutWindowTest::linkShowsItsFocusInsideItsArea() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    FormWindow* about = program.Window<Form3>();
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* link = program.About<QLabel>("Label1");
    // The link has the focus from the start, without a key being pressed, so the first picture can
    // be taken at once.
    QVERIFY(link->hasFocus());
    const QImage focused = about->grab().toImage();
    // The picture is saved only when this variable is set; the checks below don't depend on it.
    const QString shots = qEnvironmentVariable("TADHKIR_SHOT_DIR");
    if (!shots.isEmpty()) {
        focused.save(shots + QStringLiteral("/about-window-focus.png"));
    }
    // Nothing but the focus changes between the two pictures, so a pixel that differs belongs to
    // the focus mark.
    link->clearFocus();
    const QImage unfocused = about->grab().toImage();

    const QRect area = link->geometry();
    int marked = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++marked;
            }
        }
    }
    // For a link 265 wide at least 266 pixels must differ, so a few stray ones are not enough.
    QVERIFY(marked > area.width());  // a frame, at least along one side
}

// The about window may be closed while the main window is hidden with a reminder waiting; the
// program goes on and the reminder still fires.
void AboutWindowTest::closingItKeepsAWaitingReminder() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    QVERIFY(program.Arm(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(!program.MainVisible());

    program.Window<Form3>()->close();
    QVERIFY(!program.host.Instance<Form3>().IsLoaded());
    // With the main window hidden, the about window was the last one in sight, and closing it must
    // not end the program.
    QVERIFY(!program.services.ended);
    program.services.clockText = QStringLiteral("09:00:01");
    // No tick is forced here: the wait runs the event loop, and the program's own timers must
    // notice the new clock text.
    QTRY_VERIFY(program.AlertLoaded());
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
