/*
 * Opens the program's message box and a text box menu with Qt's Arabic translation installed, and
 * checks their direction, alignment and wording. initTestCase runs first and installs the
 * translation on the application, which both tests rely on. ShowMessage returns only once the box
 * is closed, so a timer queued beforehand inspects the box from inside its event loop and leaves
 * its findings in local variables.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/desktop_services.h"
#include "platform/notices.h"
#include "platform/qt_translation.h"

// The program's message box as the user sees it, with the desktop's own Arabic for Qt's texts.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsRightToLeftInArabic();
    void qtsOwnTextsAreArabic();
};

void MessageBoxTest::initTestCase() {
    QVERIFY2(InstallArabicQtTranslation(*qApp), "qtbase_ar.qm is missing (qt6-translations-l10n)");
}

void MessageBoxTest::readsRightToLeftInArabic() {
    DesktopServices services(QLocale::c());
    QString button;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment alignment;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        direction = box->layoutDirection();
        // QMessageBox gives its text label this object name, and has no public accessor for the
        // label.
        alignment = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->alignment();
        button = box->button(QMessageBox::Ok)->text();
        const QString shot = qEnvironmentVariable("TADHKIR_SHOT_DIR");
        if (!shot.isEmpty()) {
            box->grab().save(shot + QStringLiteral("/message-box.png"));
        }
        // Closes the box and so lets ShowMessage return; without it the test would wait for a
        // user.
        box->button(QMessageBox::Ok)->click();
    });
    services.ShowMessage(QStringLiteral("عفواً لقد نسيت كتابة الوقت المطلوب"), kNoticeTitle,
                         kNoticeFlags);
    QCOMPARE(button, QStringLiteral("موافق"));
    QCOMPARE(direction, Qt::RightToLeft);
    QVERIFY(alignment.testFlag(Qt::AlignRight));
}

// The text boxes' own menu (undo, copy, paste, select all…) comes from Qt's translation.
void MessageBoxTest::qtsOwnTextsAreArabic() {
    QLineEdit box(QStringLiteral("09:00:00"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int items = 0;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            ++items;
            // One Arabic letter is enough, as an action's text may also hold a shortcut in Latin
            // letters.
            QVERIFY2(
                std::ranges::any_of(action->text(),
                                    [](QChar c) { return c.script() == QChar::Script_Arabic; }),
                qPrintable(action->text()));
        }
    }
    // A menu without actions would pass the loop unchecked.
    QVERIFY(items > 3);
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
