#include <QTest>

#include "toolkit/placement.h"

// The screens are 1024 × 768; the windows those of the program: the main window 500 × 321 with
// its top 13 pixels down, the alert 400 × 250 centred.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void clearOfPanels_data();
    void clearOfPanels();
};

void PlacementTest::clearOfPanels_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::optional<int>>("topOffset");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1024, 768);
    const QSize main(500, 321);
    const QSize alert(400, 250);
    const std::optional<int> centred;
    const std::optional<int> nearTop = 13;

    // Without panels: centred on the whole screen, the main window 13 pixels below its top.
    QTest::newRow("no panel, main") << screen << main << nearTop << QPoint(262, 13);
    QTest::newRow("no panel, alert") << screen << alert << centred << QPoint(312, 259);
    QTest::newRow("no panel, odd sizes")
        << QRect(0, 0, 1023, 767) << QSize(401, 250) << centred << QPoint(311, 259);
    // A 32-pixel bar along the top, as GNOME's.
    QTest::newRow("top panel, main")
        << QRect(0, 32, 1024, 736) << main << nearTop << QPoint(262, 45);
    QTest::newRow("top panel, alert")
        << QRect(0, 32, 1024, 736) << alert << centred << QPoint(312, 275);
    // A 64-pixel dock along the left.
    QTest::newRow("left panel, main")
        << QRect(64, 0, 960, 768) << main << nearTop << QPoint(294, 13);
    QTest::newRow("left panel, alert")
        << QRect(64, 0, 960, 768) << alert << centred << QPoint(344, 259);
    // A second screen to the right of the first, with its own top bar.
    QTest::newRow("screen to the right, top panel")
        << QRect(1024, 28, 1280, 996) << main << nearTop << QPoint(1414, 41);
}

void PlacementTest::clearOfPanels() {
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(std::optional<int>, topOffset);
    QFETCH(QPoint, expected);

    QCOMPARE(WindowPlacement(area, size, topOffset), expected);
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_placement.moc"
