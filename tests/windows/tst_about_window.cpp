#include "assets/maker_address.h"
#include "window_test.h"

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aboutButtonOpensOneWindow();
    void linkOpensTheMakersPageEachClick();
    void pointerChangesOnlyOverTheLink();
    void clickElsewhereCloses();
    void closingItKeepsAWaitingReminder();
};

void AboutWindowTest::aboutButtonOpensOneWindow() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    FormWindow* about = program.Window<Form3>();
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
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
    QTest::mouseClick(program.Window<Form3>(), Qt::LeftButton, {}, QPoint(150, 60));
    QVERIFY(!program.host.Instance<Form3>().IsLoaded());
    QVERIFY(program.services.commands.empty());
    QVERIFY(program.MainVisible());

    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);  // it opens again
    QVERIFY(program.Window<Form3>()->isVisible());
}

// The about window may be closed while the main window is hidden with a reminder waiting; the
// program goes on and the reminder still fires.
void AboutWindowTest::closingItKeepsAWaitingReminder() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    program.Arm(QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    QVERIFY(!program.MainVisible());

    program.Window<Form3>()->close();
    QVERIFY(!program.host.Instance<Form3>().IsLoaded());
    QVERIFY(!program.services.ended);
    program.services.clockText = QStringLiteral("09:00:01");
    QTRY_VERIFY(program.AlertLoaded());
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
