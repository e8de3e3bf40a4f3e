/*
 * Checks how web pages are opened, from the `start` command that RunShellCommand takes down to the
 * program that WebOpener runs. Small shell scripts stand in for the desktop's opener, each with
 * its own way of ending, and a subclass notes the messages instead of showing them. An opener is a
 * separate process whose end is told through the event loop, so its results are awaited with
 * QTRY_COMPARE, while what must hold at once is compared directly.
 */
#include <sys/stat.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/web_opener.h"

namespace {

// Opener programs for the tests: shell scripts in a folder of their own.
class Openers {
public:
    Openers() { QVERIFY(folder_.isValid()); }

    // Records its arguments, one a line after their number, and succeeds.
    QString Recorder() {
        return Script("recorder",
                      QStringLiteral("printf '%s\\n' \"$#\" \"$@\" >'%1'\n").arg(RecordPath()));
    }
    // Starts, then ends with status 1, as xdg-open does when no browser is installed.
    QString Failing() { return Script("failing", "exit 1\n"); }
    // A program that cannot start.
    QString Missing() { return folder_.filePath("missing"); }
    // Waits until the test writes a line to the pipe at PipePath(), then succeeds.
    QString Waiting() {
        // The shell blocks in opening a named pipe until someone opens the other end, which holds
        // the script for as long as the test likes.
        const QByteArray pipe = QFile::encodeName(PipePath());
        if (mkfifo(pipe.constData(), 0600) != 0) {
            // QVERIFY returns without a value, which a function that returns a QString cannot do.
            qFatal("no pipe");
        }
        return Script("waiting", QStringLiteral("read line <'%1'\n").arg(PipePath()));
    }

    QString RecordPath() const { return folder_.filePath("opened"); }
    QString PipePath() const { return folder_.filePath("go"); }
    // Empty as long as the script has not written its record, so a test can poll it from the
    // start.
    QByteArray Recorded() const {
        QFile record(RecordPath());
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

private:
    QString Script(const char* name, const QString& body) {
        QFile script(folder_.filePath(QLatin1String(name)));
        if (!script.open(QIODevice::WriteOnly)) {
            qFatal("no script");
        }
        script.write("#!/bin/sh\n" + body.toUtf8());
        // The shell line and the owner's right to execute make the file a program. It is closed as
        // `script` goes out of scope, which writes out the text and lets the system run it: Linux
        // refuses to execute a file that is open for writing.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script.fileName();
    }

    // Deletes the folder with its scripts when it goes, so an Openers must outlive the opener's
    // run; the tests declare it first, and it is destroyed last.
    QTemporaryDir folder_;
};

// The real services with the message box replaced by a recorder.
class RecordingDesktop : public DesktopServices {
public:
    explicit RecordingDesktop(const QString& opener) : DesktopServices(QLocale::c(), opener) {}

    // No box opens, so a test is not held up waiting for a click. The texts pile up to be counted;
    // title and flags are the latest message's.
    void ShowMessage(const QString& text, const QString& title, unsigned flags) override {
        messages.push_back(text);
        lastTitle = title;
        lastFlags = flags;
    }

    QStringList messages;
    QString lastTitle;
    unsigned lastFlags = 0;
};

}  // namespace

class WebOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void handsTheAddressAsOneArgument_data();
    void handsTheAddressAsOneArgument();
    void reportsEachOutcome_data();
    void reportsEachOutcome();
    void waitsForNoOpener();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void reportsBrowserFailureAndGoesOn_data();
    void reportsBrowserFailureAndGoesOn();
};

void WebOpenerTest::handsTheAddressAsOneArgument_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QByteArray>("argument");

    QTest::newRow("http host") << "start http://tadhkir.example.org"
                               << QByteArray("http://tadhkir.example.org");
    // A shell would act on the ?, the & and the $(id); the address must arrive with them
    // untouched.
    QTest::newRow("https with a path") << "start https://example.org/a?b=c&d=$(id)"
                                       << QByteArray("https://example.org/a?b=c&d=$(id)");
}

void WebOpenerTest::handsTheAddressAsOneArgument() {
    QFETCH(QString, commandLine);
    QFETCH(QByteArray, argument);

    Openers openers;
    RecordingDesktop desktop(openers.Recorder());
    desktop.RunShellCommand(commandLine, 2);
    QTRY_COMPARE(openers.Recorded(), "1\n" + argument + "\n");
}

void WebOpenerTest::reportsEachOutcome_data() {
    // The place of the program in the list that reportsEachOutcome builds: 0 succeeds, 1 fails, 2
    // is missing.
    QTest::addColumn<int>("opener");
    QTest::addColumn<bool>("opened");
    QTest::newRow("the opener succeeds") << 0 << true;
    QTest::newRow("the opener starts, then fails") << 1 << false;
    QTest::newRow("the opener cannot start") << 2 << false;
}

void WebOpenerTest::reportsEachOutcome() {
    QFETCH(int, opener);
    QFETCH(bool, opened);

    Openers openers;
    const QString programs[] = {openers.Recorder(), openers.Failing(), openers.Missing()};
    WebOpener webOpener(programs[opener]);
    // Listens before Open, so that an outcome told at once would be counted too.
    QSignalSpy outcomes(&webOpener, &WebOpener::outcome);
    const QUrl address(QStringLiteral("http://tadhkir.example.org"));
    webOpener.Open(address);
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.front().at(0).toUrl(), address);
    // The signal carries the address first, then whether it was opened.
    QCOMPARE(outcomes.front().at(1).toBool(), opened);
}

// The program goes on while the opener runs; its outcome comes when it ends.
void WebOpenerTest::waitsForNoOpener() {
    Openers openers;
    WebOpener webOpener(openers.Waiting());
    QSignalSpy outcomes(&webOpener, &WebOpener::outcome);
    webOpener.Open(QUrl(QStringLiteral("http://tadhkir.example.org")));
    // Nothing has written to the pipe yet, so the script cannot have ended; an Open that waited
    // for it would hang above.
    QCOMPARE(outcomes.size(), 0);

    QFile pipe(openers.PipePath());
    // Blocks until the script has opened its end for reading, so the line cannot come too early.
    QVERIFY(pipe.open(QIODevice::WriteOnly));
    pipe.write("go\n");
    // Sends the buffered line; `read` then succeeds, and its status 0 is the script's.
    pipe.close();
    QTRY_COMPARE(outcomes.size(), 1);
    QVERIFY(outcomes.front().at(1).toBool());
}

// Each row departs from `start` with one http or https address that has a host: by its scheme, by
// words after the address, by a missing host or address, or by another command.
void WebOpenerTest::refusesEverythingElse_data() {
    QTest::addColumn<QString>("commandLine");

    QTest::newRow("a local file") << "start file:///etc/passwd";
    QTest::newRow("a shell command after the address") << "start http://example.org; rm -rf ~";
    QTest::newRow("a second argument") << "start http://example.org --new-window";
    QTest::newRow("an option instead of an address") << "start --help";
    QTest::newRow("javascript") << "start javascript:alert(1)";
    QTest::newRow("no host") << "start http://";
    QTest::newRow("not a start command") << "xdg-open http://example.org";
    QTest::newRow("nothing to start") << "start ";
}

void WebOpenerTest::refusesEverythingElse() {
    QFETCH(QString, commandLine);

    Openers openers;
    RecordingDesktop desktop(openers.Missing());
    desktop.RunShellCommand(commandLine, 2);
    // Compared without waiting: the refusal must be told before RunShellCommand returns.
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY(desktop.messages.front().contains(commandLine));
    QCOMPARE(desktop.lastFlags, kMessageExclamation | kMessageRightAligned);
    // Nothing was started: a missing opener would have added its own message by now.
    QTest::qWait(0);
    QCOMPARE(desktop.messages.size(), 1);
}

void WebOpenerTest::reportsBrowserFailureAndGoesOn_data() {
    QTest::addColumn<bool>("starts");
    QTest::newRow("the opener starts, then fails") << true;
    QTest::newRow("the opener cannot start") << false;
}

// No browser: the user is told which page did not open, and the program carries on.
void WebOpenerTest::reportsBrowserFailureAndGoesOn() {
    QFETCH(bool, starts);

    Openers openers;
    // Both ways to fail must end in one message: a program that ends with status 1, and one that
    // is not there to start.
    RecordingDesktop desktop(starts ? openers.Failing() : openers.Missing());
    desktop.RunShellCommand(QStringLiteral("start http://tadhkir.example.org"), 2);
    // Unlike a refusal, this failure may come after RunShellCommand has returned, so the message
    // is awaited.
    QTRY_COMPARE(desktop.messages.size(), 1);
    QVERIFY(desktop.messages.front().contains(u"http://tadhkir.example.org"));
    QCOMPARE(desktop.lastTitle, QStringLiteral("إنتبه"));
}

QTEST_MAIN(WebOpenerTest)
#include "tst_web_opener.moc"
