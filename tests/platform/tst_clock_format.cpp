#include <QTest>

#include "platform/clock_format.h"

class ClockFormatTest : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void isClockText_data();
    void isClockText();
};

void ClockFormatTest::text_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US 12-hour") << "en_US"
                                   << "9:05:07 PM";
    QTest::newRow("de_DE 24-hour") << "de_DE"
                                   << "21:05:07";
    QTest::newRow("ar_EG own digits") << "ar_EG"
                                      << "٩:٠٥:٠٧ م";
}

// Hours, minutes and seconds in the locale's long format, and no time zone.
void ClockFormatTest::text() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    QCOMPARE(ClockFormat(QLocale(locale)).Text(QTime(21, 5, 7)), expected);
}

void ClockFormatTest::isClockText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("en_US: as the clock writes it") << "en_US"
                                                   << "9:30:00 PM" << true;
    QTest::newRow("en_US: seconds left out") << "en_US"
                                             << "9:30 PM" << false;
    QTest::newRow("en_US: leading zero the clock never writes") << "en_US"
                                                                << "09:30:00 PM" << false;
    QTest::newRow("en_US: 24-hour text") << "en_US"
                                         << "21:30:00" << false;
    QTest::newRow("en_US: trailing blank") << "en_US"
                                           << "9:30:00 PM " << false;
    QTest::newRow("en_US: with a time zone") << "en_US"
                                             << "9:30:00 PM UTC" << false;
    QTest::newRow("de_DE: as the clock writes it") << "de_DE"
                                                   << "21:30:00" << true;
    QTest::newRow("de_DE: hour without its zero") << "de_DE"
                                                  << "7:30:00" << false;
    QTest::newRow("de_DE: no such hour") << "de_DE"
                                         << "25:00:00" << false;
    QTest::newRow("ar_EG: own digits") << "ar_EG"
                                       << "٩:٣٠:٠٠ م" << true;
    QTest::newRow("ar_EG: Western digits") << "ar_EG"
                                           << "9:30:00 م" << false;
    QTest::newRow("empty") << "de_DE"
                           << "" << false;
    QTest::newRow("clock caption before its first refresh") << "de_DE"
                                                            << "Label1" << false;
}

void ClockFormatTest::isClockText() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, expected);

    QCOMPARE(ClockFormat(QLocale(locale)).IsClockText(text), expected);
}

QTEST_GUILESS_MAIN(ClockFormatTest)
#include "tst_clock_format.moc"
