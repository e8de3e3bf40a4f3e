#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/form_window.h"

// A press and a release of the left button, both on the bare background, make a click on it; a
// press that ends on a control or off the window does not.
class FormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void backgroundClicks_data();
    void backgroundClicks();
};

void FormWindowTest::backgroundClicks_data() {
    QTest::addColumn<QPoint>("pressedAt");  // the window is 200 × 100, a label at (20, 20) 80 × 20
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("clicked");

    QTest::newRow("on the background") << QPoint(150, 70) << QPoint(150, 70) << true;
    QTest::newRow("moved on the background") << QPoint(150, 70) << QPoint(10, 90) << true;
    QTest::newRow("dragged off the window") << QPoint(150, 70) << QPoint(250, 70) << false;
    QTest::newRow("dragged onto the label") << QPoint(150, 70) << QPoint(30, 30) << false;
    QTest::newRow("from the label to the background") << QPoint(30, 30) << QPoint(150, 70) << false;
}

void FormWindowTest::backgroundClicks() {
    QFETCH(QPoint, pressedAt);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, clicked);

    FormWindow window;
    window.resize(200, 100);
    (new QLabel(QStringLiteral("نص"), &window))->setGeometry(20, 20, 80, 20);
    QSignalSpy clicks(&window, &FormWindow::backgroundClicked);

    // Labels let the mouse through to the window, which hears every press and release.
    QTest::mousePress(&window, Qt::LeftButton, {}, pressedAt);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, releasedAt);
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
}

QTEST_MAIN(FormWindowTest)
#include "tst_form_window.moc"
