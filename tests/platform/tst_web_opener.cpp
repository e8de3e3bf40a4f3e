/*
 * Runs command lines through DesktopServices and checks that a start command with one http or
 * https address reaches the browser, while the refused forms end in a message. RecordingDesktop
 * takes the place of the desktop: a callback records the addresses and the overridden ShowMessage
 * records the notices, so no window opens. Its flag sets whether the browser claims success.
 */
#include <QTest>
#include <vector>

#include "platform/desktop_services.h"

namespace {

// The real services with the desktop's browser and message box replaced by recorders.
class RecordingDesktop : public DesktopServices {
public:
    // The callback captures `this` while the base is still being built. `opened` comes to life
    // only after the base constructor ends, so the callback must not run before then, and the
    // object must stay where it was made.
    explicit RecordingDesktop(bool browserOpens)
        : DesktopServices(QLocale::c(), [this, browserOpens](const QUrl& url) {
              opened.push_back(url);
              return browserOpens;
          }) {}

    void ShowMessage(const QString& text, const QString& title, unsigned flags) override {
        messages.push_back(text);
        lastTitle = title;
        lastFlags = flags;
    }

    std::vector<QUrl> opened;
    QStringList messages;
    QString lastTitle;
    unsigned lastFlags = 0;
};

}  // namespace

class WebOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void opensWebAddresses_data();
    void opensWebAddresses();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void reportsBrowserFailureAndGoesOn();
};

void WebOpenerTest::opensWebAddresses_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("address");

    QTest::newRow("http host") << "start http://tadhkir.example.org"
                               << "http://tadhkir.example.org";
    QTest::newRow("https with a path") << "start https://example.org/a?b=c"
                                       << "https://example.org/a?b=c";
}

void WebOpenerTest::opensWebAddresses() {
    QFETCH(QString, commandLine);
    QFETCH(QString, address);

    RecordingDesktop desktop(true);
    desktop.RunShellCommand(commandLine, 2);
    // The size comes first: a failed QCOMPARE leaves the test, so front() is not reached on an
    // empty vector.
    QCOMPARE(desktop.opened.size(), 1u);
    QCOMPARE(desktop.opened.front(), QUrl(address));
    QVERIFY(desktop.messages.isEmpty());
}

// Each row spoils one part of the accepted form: the start word, the scheme, the host or the
// single argument.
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

    // The browser would succeed here, so the message can only come from the refusal.
    RecordingDesktop desktop(true);
    desktop.RunShellCommand(commandLine, 2);
    QVERIFY(desktop.opened.empty());
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY(desktop.messages.front().contains(commandLine));
    QCOMPARE(desktop.lastFlags, kMessageExclamation | kMessageRightAligned);
}

// No browser: the user is told which page did not open, and the program carries on.
void WebOpenerTest::reportsBrowserFailureAndGoesOn() {
    RecordingDesktop desktop(false);
    desktop.RunShellCommand(QStringLiteral("start http://tadhkir.example.org"), 2);
    // One attempt and one message: the browser was asked, and its failure brought no second try.
    QCOMPARE(desktop.opened.size(), 1u);
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY(desktop.messages.front().contains(u"http://tadhkir.example.org"));
    QCOMPARE(desktop.lastTitle, QStringLiteral("إنتبه"));
}

QTEST_MAIN(WebOpenerTest)
#include "tst_web_opener.moc"
