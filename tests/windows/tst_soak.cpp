#include <QTime>

#include "window_test.h"

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void thousandRemindersEachStartFresh();
};

// A thousand reminders in one run: each fires once with its own message, starts from the alert's
// design state, and leaves no window behind once clicked away.
void SoakTest::thousandRemindersEachStartFresh() {
    ProgramUnderTest program;
    QTRY_COMPARE(program.Clock()->text(), program.services.clockText);
    const qsizetype windowsAtStart = QApplication::topLevelWidgets().size();
    const QTime start(9, 0, 0);
    int expectedBeeps = 0;

    for (int i = 1; i <= 1000; ++i) {
        const QString due = start.addSecs(i).toString(QStringLiteral("HH:mm:ss"));
        const QString message = QStringLiteral("تذكير رقم %1").arg(i);
        program.TimeBox()->setText(due);
        program.MessageBox()->setPlainText(message);
        QTest::mouseClick(program.Button("Command1"), Qt::LeftButton);
        QVERIFY(!program.MainVisible());

        program.services.clockText = due;
        QVERIFY(program.TickMain("Timer1"));
        QVERIFY(program.TickMain("Timer2"));
        QVERIFY(program.AlertLoaded());
        program.Alert<QTimer>("Timer1")->stop();  // only the ticks below count
        QCOMPARE(program.BlinkCounter()->text(), QStringLiteral("0"));
        QCOMPARE(program.AlertMessage()->palette().color(QPalette::Text), QColor(Qt::cyan));
        QCOMPARE(program.AlertMessage()->toPlainText(), message);
        const int ticks = i % 7;
        for (int tick = 0; tick < ticks; ++tick) {
            QVERIFY(program.TickAlert());
        }
        expectedBeeps += 1 + ticks / 2;  // the trigger's, then one every second tick
        QCOMPARE(program.services.beeps, expectedBeeps);

        PassAlertsFirstMoment(program);
        QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
        QVERIFY(program.MainVisible());
        // The unloaded alert goes once control is back in the event loop.
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), windowsAtStart);
    }
    QVERIFY(program.services.messages.empty());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
