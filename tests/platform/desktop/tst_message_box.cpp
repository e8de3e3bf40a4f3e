/*
 * Runs the program's message box for real and looks at it from inside. ShowMessage and AskWhile
 * return once their box is gone, so a test first queues a zero timer; it fires in the box's own
 * event loop, finds the box as the active modal widget, notes what it shows in the test's locals
 * and answers it. The comparisons follow after the call. The translation installed before the
 * tests is what gives Qt's own button and menu texts their Arabic.
 */
#include <unistd.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/qt_translation.h"
#include "platform/face/notices.h"

// The program's message box as the user sees it, with the desktop's own Arabic for Qt's texts.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsRightToLeftInArabic();
    void qtsOwnTextsAreArabic();
    void modalToTheAskingWindowAlone();
    void questionsDeclineByDefault_data();
    void questionsDeclineByDefault();
    void takenBackOnceNoLongerAsked_data();
    void takenBackOnceNoLongerAsked();
};

// Qt Test runs this first and skips the tests if it fails, so a missing translation is told once,
// by name.
void MessageBoxTest::initTestCase() {
    QVERIFY2(InstallArabicQtTranslation(*qApp), "qtbase_ar.qm is missing (qt6-translations-l10n)");
}

// The rightmost column with ink in the rows of `image` from `top` to `bottom`, or -1.
int RightmostInk(const QImage& image, int top, int bottom) {
    // The corner pixel stands for the background, so it must be bare of ink. The columns are read
    // from the right, so the first differing pixel gives the answer; row `bottom` is not read.
    const QRgb background = image.pixel(0, 0);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixel(x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

void MessageBoxTest::readsRightToLeftInArabic() {
    DesktopServices services(QLocale::c());
    // A long line over a short one: right-aligned, both end at the label's right edge.
    const QString text =
        QStringLiteral("تعذّر فتح الصفحة، تأكّد من وجود متصفح ويب على الجهاز\nثم أعد المحاولة");
    QString button;
    // Starts as the opposite of what is expected, so a timer that never saw the box cannot pass.
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // Stays -1 if no label carries the text; the check for more than 0 then fails, where two equal
    // -1s would pass as aligned.
    int longLineEnd = -1;
    int shortLineEnd = -1;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        direction = box->layoutDirection();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // The box has other labels too, such as the icon's; the text picks the right one.
            if (label->text() == text) {
                const QImage image = label->grab().toImage();
                // The two lines share the label's height: of 40 rows, 0 to 19 hold the long line
                // and 20 to 39 the short one.
                longLineEnd = RightmostInk(image, 0, image.height() / 2);
                shortLineEnd = RightmostInk(image, image.height() / 2, image.height());
            }
        }
        button = box->button(QMessageBox::Ok)->text();
        // With this variable set, a picture of the box is kept in that folder; a failed save does
        // not fail the test.
        const QString shot = qEnvironmentVariable("TADHKIR_SHOT_DIR");
        if (!shot.isEmpty()) {
            box->grab().save(shot + QStringLiteral("/message-box.png"));
        }
        // Ends the box's loop; without it ShowMessage would go on waiting.
        box->button(QMessageBox::Ok)->click();
    });
    services.ShowMessage(text, kNoticeTitle, kNoticeFlags);
    QCOMPARE(button, QStringLiteral("موافق"));
    QCOMPARE(direction, Qt::RightToLeft);
    QVERIFY(longLineEnd > 0);
    // Letters differ in the blank they leave at their edge, hence the slack: ends at 300 and 298
    // pass, 300 and 297 do not.
    QVERIFY2(
        std::abs(longLineEnd - shortLineEnd) <= 2,
        qPrintable(QStringLiteral("lines end at %1 and %2").arg(longLineEnd).arg(shortLineEnd)));
}

// The text boxes' own menu (undo, copy, paste, select all…) comes from Qt's translation.
void MessageBoxTest::qtsOwnTextsAreArabic() {
    QLineEdit box(QStringLiteral("09:00:00"));
    // The caller owns the menu that createStandardContextMenu makes.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int items = 0;
    for (const QAction* action : menu->actions()) {
        // A separator has no text, so it would fail the check. One Arabic letter is enough for an
        // item, which may also hold Latin ones, as in a shortcut.
        if (!action->isSeparator()) {
            ++items;
            QVERIFY2(
                std::ranges::any_of(action->text(),
                                    [](QChar c) { return c.script() == QChar::Script_Arabic; }),
                qPrintable(action->text()));
        }
    }
    // An empty menu would pass the loop without a single check.
    QVERIFY(items > 3);
}

// A notice holds back the window that asked for it, not the others: an alert that opens while it
// is up can still be clicked away.
void MessageBoxTest::modalToTheAskingWindowAlone() {
    DesktopServices services(QLocale::c());
    QPushButton asking(QStringLiteral("asking"));
    QPushButton other(QStringLiteral("other"));
    other.show();
    asking.show();
    asking.activateWindow();
    // ShowMessage is given no window, so the test marks the asking one by making it active; the
    // window system does that in its own time, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(&asking));
    int askingClicks = 0;
    int otherClicks = 0;
    connect(&asking, &QPushButton::clicked, this, [&] { ++askingClicks; });
    connect(&other, &QPushButton::clicked, this, [&] { ++otherClicks; });

    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Through the window system, as the user's clicks come, which a modal box filters.
        for (QPushButton* button : {&asking, &other}) {
            // Each button is a window of its own, so its rectangle's centre is also a point in
            // that window.
            QTest::mouseClick(button->windowHandle(), Qt::LeftButton, {}, button->rect().center());
        }
        box->button(QMessageBox::Ok)->click();
    });
    services.ShowMessage(QStringLiteral("تنبيه"), kNoticeTitle, kNoticeFlags);
    // The other button's one click shows that the clicks do arrive, so the 0 here means held back,
    // not lost.
    QCOMPARE(askingClicks, 0);
    QCOMPARE(otherClicks, 1);
}

void MessageBoxTest::questionsDeclineByDefault_data() {
    QTest::addColumn<int>("key");  // 0: a click on the button that goes ahead
    QTest::addColumn<Answer>("expected");

    QTest::newRow("Escape declines") << int(Qt::Key_Escape) << Answer::Decline;
    QTest::newRow("Return takes the default, which declines")
        << int(Qt::Key_Return) << Answer::Decline;
    QTest::newRow("the other button goes ahead") << 0 << Answer::Proceed;
}

// A question looks like the notices: Arabic, right to left, with its own icon; the safe choice
// is the default.
void MessageBoxTest::questionsDeclineByDefault() {
    QFETCH(int, key);
    QFETCH(Answer, expected);

    DesktopServices services(QLocale::c());
    // The two escapes isolate the time as left-to-right text, so that its digits and colons keep
    // their order within the Arabic.
    const QString text = QStringLiteral(
        "تذكيرك للساعة \u206610:00:00\u2069 ما زال ينتظر،\nولن يأتيك إن خرجت الآن.\nهل تريد "
        "الخروج؟");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QStringList buttons;
    QString defaultButton;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        icon = box->icon();
        direction = box->layoutDirection();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        defaultButton = box->defaultButton()->text();
        const QString shot = qEnvironmentVariable("TADHKIR_SHOT_DIR");
        if (!shot.isEmpty()) {
            box->grab().save(shot + QStringLiteral("/question-box.png"));
        }
        if (key == 0) {
            // `buttons` was filled in the order of box->buttons(), so a text's place in one is its
            // button's place in the other.
            box->buttons().at(buttons.indexOf(QStringLiteral("خروج")))->click();
        } else {
            QTest::keyClick(box, Qt::Key(key));
        }
    });
    // The condition stays true, so the question is not taken back here. The first label is the
    // declining button's, the second that of the one that goes ahead.
    const std::optional<Answer> answer =
        services.AskWhile([] { return true; }, text, kNoticeTitle, kQuestionFlags,
                          QStringLiteral("إبقاء التذكير"), QStringLiteral("خروج"));
    QCOMPARE(answer, std::optional(expected));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(direction, Qt::RightToLeft);
    // The order of buttons in a box depends on the platform's style, so both sides are compared
    // sorted.
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("إبقاء التذكير"), QStringLiteral("خروج")}));
    QCOMPARE(defaultButton, QStringLiteral("إبقاء التذكير"));
}

// An empty answer means that the question was taken back before the user chose.
void MessageBoxTest::takenBackOnceNoLongerAsked_data() {
    QTest::addColumn<bool>("endsTheQuestion");
    QTest::addColumn<std::optional<Answer>>("expected");

    QTest::newRow("a message that ends the question takes it back")
        << true << std::optional<Answer>();
    QTest::newRow("a message that leaves it leaves it to the user")
        << false << std::optional(Answer::Proceed);
}

// A message from outside arrives on a socket, as the session manager's do: here a pipe's.
void MessageBoxTest::takenBackOnceNoLongerAsked() {
    QFETCH(bool, endsTheQuestion);
    QFETCH(std::optional<Answer>, expected);

    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    // Runs on an early return from a failed check too. It is declared before the notifier, so it
    // closes the pipe after the notifier is gone, not while it still watches.
    const auto closePipe = qScopeGuard([&] {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
    });
    bool asked = true;
    bool openAfterTheMessage = false;
    QSocketNotifier reader(pipeEnds[0], QSocketNotifier::Read);
    connect(&reader, &QSocketNotifier::activated, this, [&] {
        char byte = 0;
        // The byte must be taken out, or the notifier would fire again for as long as it lay in
        // the pipe.
        QCOMPARE(read(pipeEnds[0], &byte, 1), 1);
        // AskWhile's condition reads this variable, so the message changes its answer while the
        // box is open.
        asked = !endsTheQuestion;
        // After the look that the message brings.
        QTimer::singleShot(0, this, [&] {
            // Null if the question was taken back. Otherwise the user's click is played here,
            // without which AskWhile would not return.
            QWidget* box = QApplication::activeModalWidget();
            openAfterTheMessage = box != nullptr;
            if (box == nullptr) {
                return;
            }
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons()) {
                if (button->text() == QStringLiteral("خروج")) {
                    button->click();
                }
            }
        });
    });
    // Written from the box's loop, so that the message finds the question already open.
    QTimer::singleShot(0, this, [&] { QCOMPARE(write(pipeEnds[1], "m", 1), 1); });

    DesktopServices services(QLocale::c());
    const std::optional<Answer> answer = services.AskWhile(
        [&asked] { return asked; }, QStringLiteral("هل تريد الخروج؟"), kNoticeTitle, kQuestionFlags,
        QStringLiteral("إبقاء التذكير"), QStringLiteral("خروج"));
    QCOMPARE(answer, expected);
    QCOMPARE(openAfterTheMessage, !endsTheQuestion);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
