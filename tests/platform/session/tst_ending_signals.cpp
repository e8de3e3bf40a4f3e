#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "platform/session/ending_signals.h"

// The ending signals reach the program on its event loop, in the order they came, and a signal it
// was started to ignore stays ignored.
class EndingSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void arriveOnTheEventLoop();
    void anIgnoredSignalStaysIgnored();
};

void EndingSignalsTest::arriveOnTheEventLoop() {
    EndingSignals ending;
    QSignalSpy received(&ending, &EndingSignals::received);
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    std::raise(SIGINT);
    QVERIFY(received.isEmpty());  // not inside the handler: only once the loop runs
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received.at(0).at(0).value<EndingSignal>(), EndingSignal::Terminate);
    QCOMPARE(received.at(1).at(0).value<EndingSignal>(), EndingSignal::HangUp);
    QCOMPARE(received.at(2).at(0).value<EndingSignal>(), EndingSignal::Interrupt);
}

void EndingSignalsTest::anIgnoredSignalStaysIgnored() {
    std::signal(SIGHUP, SIG_IGN);
    {
        EndingSignals ending;
        QSignalSpy received(&ending, &EndingSignals::received);
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).value<EndingSignal>(), EndingSignal::Terminate);
    }
    // Gone with the object: what was there before comes back.
    struct sigaction hangUp = {};
    sigaction(SIGHUP, nullptr, &hangUp);
    QVERIFY(hangUp.sa_handler == SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

QTEST_GUILESS_MAIN(EndingSignalsTest)
#include "tst_ending_signals.moc"
