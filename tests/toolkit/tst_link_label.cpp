/*
 * Sends key events straight to a LinkLabel and counts its activated signals, once for each of
 * three keys, to tell a first press from the repeats that follow it.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/link_label.h"

// A key held down on the link opens the page once, not once for every repeat the keyboard sends.
class LinkLabelTest : public QObject {
    Q_OBJECT

private slots:
    void heldKeyOpensOnce_data();
    void heldKeyOpensOnce();
};

namespace {

void Press(LinkLabel& link, Qt::Key key, bool autoRepeat) {
    // The event is built by hand because QTest's own key functions offer no way to set the
    // auto-repeat flag.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&link, &press);
}

}  // namespace

void LinkLabelTest::heldKeyOpensOnce_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void LinkLabelTest::heldKeyOpensOnce() {
    QFETCH(Qt::Key, key);

    QWidget window;
    LinkLabel link(QStringLiteral("صفحة الويب"), &window);
    QSignalSpy opened(&link, &LinkLabel::activated);

    Press(link, key, false);
    QCOMPARE(opened.count(), 1);
    for (int repeat = 0; repeat < 5; ++repeat) {
        Press(link, key, true);
    }
    QCOMPARE(opened.count(), 1);
    // The release ends the hold, so the next press without the flag must bring the count from 1 to
    // 2.
    QTest::keyRelease(&link, key);
    Press(link, key, false);  // pressed anew
    QCOMPARE(opened.count(), 2);
}

QTEST_MAIN(LinkLabelTest)
#include "tst_link_label.moc"
