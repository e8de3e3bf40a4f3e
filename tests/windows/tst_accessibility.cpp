#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>

#include "assets/maker_address.h"
#include "toolkit/link_label.h"
#include "window_test.h"

// What a screen reader learns of the windows through Qt's accessibility interfaces.

namespace {

// What a screen reader sees of `object`; nullptr for an object it cannot see, or none at all.
QAccessibleInterface* Interface(QObject* object) {
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}
QAccessibleTextInterface* TextInterface(QObject* object) {
    QAccessibleInterface* iface = Interface(object);
    return iface != nullptr ? iface->textInterface() : nullptr;
}
// One of its texts, as a screen reader reads it.
QString Said(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* iface = Interface(object);
    return iface != nullptr ? iface->text(text) : QStringLiteral("(unseen by screen readers)");
}

using Boundary = QAccessible::TextBoundaryType;
constexpr Boundary kBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                    QAccessible::LineBoundary,     QAccessible::NoBoundary};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextQueryAnswers_data();
    void everyTextQueryAnswers();
    void wordAtTheEndIsTheLastWord();
    void charactersHaveTheirPlaceOnScreen();
    void windowsHaveRolesAndNames();
    void clockSaysItsTime();
    void labelsNameTheirBoxes();
    void alertIsAnAlert();
    void trayMenuNamesTheAlertsChoices();
    void linkIsALink();
};

void AccessibilityTest::everyTextQueryAnswers_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a time") << "09:00:00";
    QTest::newRow("a time and a blank") << "09:00:00 ";
    QTest::newRow("one blank, as the time box starts") << " ";
    QTest::newRow("nothing") << "";
    QTest::newRow("Arabic sentences") << "موعد الفريق. لا تتأخر!";
    QTest::newRow("several lines") << "سطر أول\nسطر ثان.\n";
}

// Every text box of the three windows answers every offset from 0 to the end, for every
// boundary, with a piece of its text. A query that loops for ever stops the test at QtTest's
// function time limit (QTEST_FUNCTION_TIMEOUT).
void AccessibilityTest::everyTextQueryAnswers() {
    QFETCH(QString, text);

    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    program.AlertMessage()->setPlainText(text);
    program.TimeBox()->setText(text);
    program.MessageBox()->setPlainText(text);
    program.Main<QLineEdit>("Text3")->setText(text);
    QObject* boxes[] = {program.TimeBox(), program.MessageBox(), program.Main<QLineEdit>("Text3"),
                        program.AlertMessage()};
    using Query = QString (QAccessibleTextInterface::*)(int, Boundary, int*, int*) const;
    const Query queries[] = {&QAccessibleTextInterface::textBeforeOffset,
                             &QAccessibleTextInterface::textAtOffset,
                             &QAccessibleTextInterface::textAfterOffset};

    for (QObject* box : boxes) {
        QAccessibleTextInterface* textInterface = TextInterface(box);
        QVERIFY2(textInterface, qPrintable(box->objectName()));
        const int count = textInterface->characterCount();
        QCOMPARE(count, text.size());
        for (int offset = 0; offset <= count; ++offset) {
            for (const Boundary boundary : kBoundaries) {
                for (const Query query : queries) {
                    int start = -3;
                    int end = -3;
                    const QString answer = (textInterface->*query)(offset, boundary, &start, &end);
                    const QString where = QStringLiteral("%1 at %2, boundary %3: %4 to %5")
                                              .arg(box->objectName())
                                              .arg(offset)
                                              .arg(boundary)
                                              .arg(start)
                                              .arg(end);
                    QVERIFY2(start >= -1 && end >= start && end <= count, qPrintable(where));
                    if (start >= 0) {
                        QVERIFY2(answer == textInterface->text(start, end), qPrintable(where));
                    }
                }
            }
        }
    }
}

// With the caret at the end, the word at it is the word that ends there, in either kind of box.
void AccessibilityTest::wordAtTheEndIsTheLastWord() {
    ProgramUnderTest program;
    program.TimeBox()->setText(QStringLiteral("09:30:00"));
    program.MessageBox()->setPlainText(QStringLiteral("09:30:00"));
    for (QObject* box :
         {static_cast<QObject*>(program.TimeBox()), static_cast<QObject*>(program.MessageBox())}) {
        QAccessibleTextInterface* text = TextInterface(box);
        QVERIFY2(text, qPrintable(box->objectName()));
        int start = -3;
        int end = -3;
        const QString word = text->textAtOffset(8, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(word, QStringLiteral("00"));
        QCOMPARE(start, 6);
        QCOMPARE(end, 8);
    }
}

// A screen reader's magnifier and mouse review find each character of the time box where it is
// drawn, and the character under a point.
void AccessibilityTest::charactersHaveTheirPlaceOnScreen() {
    ProgramUnderTest program;
    QLineEdit* box = program.TimeBox();
    box->setText(QStringLiteral("09:30:00"));
    box->grab();  // where the text lies is settled as the box is drawn
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    QAccessibleTextInterface* text = TextInterface(box);
    QVERIFY(text);
    int left = boxOnScreen.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY(!character.isEmpty());
        QVERIFY(boxOnScreen.contains(character));
        QVERIFY(character.left() >= left);  // digits run left to right
        left = character.right();
        const QPoint nearItsLeft(character.left() + character.width() / 4, character.center().y());
        QCOMPARE(text->offsetAtPoint(nearItsLeft), offset);
    }
}

void AccessibilityTest::windowsHaveRolesAndNames() {
    ProgramUnderTest program;
    QAccessibleInterface* main = Interface(program.Window<Form1>());
    QVERIFY(main);
    QCOMPARE(main->role(), QAccessible::Window);
    QCOMPARE(main->text(QAccessible::Name), QStringLiteral(" تذكيرك بمواعيدك "));

    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    QAccessibleInterface* about = Interface(program.Window<Form3>());
    QVERIFY(about);
    QCOMPARE(about->role(), QAccessible::Window);
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("حول تذكير"));
    QVERIFY(about->text(QAccessible::Description).contains(QStringLiteral("فريق تذكير")));
    QCOMPARE(program.Window<Form3>()->windowTitle(), QStringLiteral("Form3"));

    QCOMPARE(Said(program.TimeBox(), QAccessible::Name), QStringLiteral("الوقت المطلوب"));
    QCOMPARE(Said(program.Button("Command1"), QAccessible::Name), QStringLiteral("تشغيل المؤقت"));
}

// The clock's name is its time, so that a screen reader reads the time; the label tells
// screen readers of a new name only when the time changes (checked with a real screen reader's
// client in tests/system/screen_reader.sh).
void AccessibilityTest::clockSaysItsTime() {
    ProgramUnderTest program;
    for (const char* time : {"09:00:01", "09:00:02"}) {
        program.services.clockText = QLatin1String(time);
        QVERIFY(program.TickMain("Timer1"));
        QCOMPARE(Said(program.Clock(), QAccessible::Name), QLatin1String(time));
        QCOMPARE(Said(program.Clock(), QAccessible::Description), QStringLiteral("الساعة"));
    }
}

void AccessibilityTest::labelsNameTheirBoxes() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    const struct {
        QWidget* label;
        QWidget* control;
    } pairs[] = {
        {program.Main<QLabel>("Label2"), program.TimeBox()},
        {program.Main<QLabel>("Label3"), program.MessageBox()},
        {program.Main<QLabel>("Label4"), program.Main<QLineEdit>("Text3")},
        {program.Main<QLabel>("Label5"), program.Clock()},
        {program.Alert<QLabel>("Label2"), program.Alert<QLabel>("Label3")},
    };
    for (const auto& [label, control] : pairs) {
        QVERIFY(label && control);
        QCOMPARE(static_cast<QLabel*>(label)->buddy(), control);
        QAccessibleInterface* named = Interface(control);
        QVERIFY(named);
        const auto labelledBy = named->relations(QAccessible::Label);
        QVERIFY2(std::ranges::any_of(
                     labelledBy,
                     [&](const auto& relation) { return relation.first->object() == label; }),
                 qPrintable(control->objectName()));
    }
}

// The alert is named by its title and describes its message, which a screen reader speaks when
// an alert opens.
void AccessibilityTest::alertIsAnAlert() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("اجتماع الفريق")));
    FormWindow* alert = program.Window<Form2>();
    QAccessibleInterface* window = Interface(alert);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::AlertMessage);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("اجتماع الفريق"));

    auto* time = program.Alert<QLabel>("Label3");
    QCOMPARE(Said(time, QAccessible::Name), QStringLiteral("09:00:01"));
}

// While the alert is open, the tray's menu reads out the alert's choices, and no other entry.
void AccessibilityTest::trayMenuNamesTheAlertsChoices() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QMenu& menu = program.host.Instance<Form1>().Tray().Menu();
    menu.popup(QPoint(200, 200));
    QAccessibleInterface* iface = Interface(&menu);
    QVERIFY(iface);
    QStringList said;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* entry = iface->child(i);
        if (entry->role() == QAccessible::MenuItem && !entry->state().invisible) {
            said << entry->text(QAccessible::Name);
        }
    }
    menu.hide();
    QCOMPARE(said, QStringList({QStringLiteral("إظهار التنبيه"), QStringLiteral("إيقاف"),
                                QStringLiteral("ذكّرني بعد عشر دقائق")}));
}

void AccessibilityTest::linkIsALink() {
    ProgramUnderTest program;
    QTest::mouseClick(program.Button("Command3"), Qt::LeftButton);
    auto* link = program.About<LinkLabel>("Label1");
    QAccessibleInterface* iface = Interface(link);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("صفحة الويب"));
    QCOMPARE(iface->text(QAccessible::Value), QLatin1String(kMakerAddress));
    QCOMPARE(iface->text(QAccessible::Description), QLatin1String(kMakerAddress));
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->state().linked);

    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().front(), QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(program.services.commands.size(), 1u);
    QCOMPARE(program.services.commands.front().commandLine,
             QStringLiteral("start ") + QLatin1String(kMakerAddress));
    QVERIFY(program.Window<Form3>()->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
