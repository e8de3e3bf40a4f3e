#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/click_filter.h"

// A press and a release of the left button, both on the control, make a click; a press that the
// user drags off the control before letting go does not, as with any button.
class ClickFilterTest : public QObject {
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
};

void ClickFilterTest::clicks_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releasedAt");  // the press is at (10, 10); the label is 80 × 20
    QTest::addColumn<bool>("clicked");

    QTest::newRow("left button, released where pressed")
        << Qt::LeftButton << QPoint(10, 10) << true;
    QTest::newRow("left button, released elsewhere on the label")
        << Qt::LeftButton << QPoint(75, 15) << true;
    QTest::newRow("left button, dragged off to the right")
        << Qt::LeftButton << QPoint(90, 10) << false;
    QTest::newRow("left button, dragged off above") << Qt::LeftButton << QPoint(10, -5) << false;
    QTest::newRow("right button") << Qt::RightButton << QPoint(10, 10) << false;
}

void ClickFilterTest::clicks() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, clicked);

    QWidget window;
    window.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("رابط"), &window);
    label->setGeometry(20, 20, 80, 20);
    QSignalSpy clicks(new ClickFilter(label), &ClickFilter::clicked);

    QTest::mousePress(label, button, {}, QPoint(10, 10));
    QTest::mouseRelease(label, button, {}, releasedAt);
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
}

QTEST_MAIN(ClickFilterTest)
#include "tst_click_filter.moc"
