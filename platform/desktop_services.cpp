#include "platform/desktop_services.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "platform/notices.h"
#include "platform/web_address.h"

DesktopServices::DesktopServices(const QLocale& locale, QString webOpener)
    : clock_(locale), webOpener_(std::move(webOpener)) {
    QObject::connect(&webOpener_, &WebOpener::outcome, &webOpener_,
                     [this](const QUrl& address, bool opened) {
                         if (!opened) {
                             ReportUnopened(address);
                         }
                     });
}

LocalMoment DesktopServices::CurrentMoment() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().toJulianDay(), now.time().msecsSinceStartOfDay() / 1000};
}

QString DesktopServices::ClockText(int second) {
    return clock_.Text(second);
}

std::optional<int> DesktopServices::ReadClockText(const QString& text,
                                                  std::optional<int> clockSecond) {
    return clock_.Read(text, clockSecond);
}

void DesktopServices::ShowMessage(const QString& text, const QString& title, unsigned flags) {
    // Modal to the window that asked alone: an alert that fires meanwhile still takes its click.
    // The box goes with that window should it close first, else when it is closed.
    auto* box =
        new QMessageBox((flags & kMessageExclamation) == kMessageExclamation ? QMessageBox::Warning
                                                                             : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    // The program's notices are Arabic: icon on the right, the button on the left, and the button
    // says «موافق» (Qt's own Arabic has «حسنًا»).
    box->setLayoutDirection(Qt::RightToLeft);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
    if ((flags & kMessageRightAligned) != 0) {
        // QMessageBox has no accessor for its text's label: it is the label that shows the text.
        // Right means the right edge whatever the text's direction, hence absolute.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text) {
                label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            }
        }
    }
    box->exec();
}

void DesktopServices::Beep() {
    beep_.Play();
}

// The window style asks for a minimised browser window; desktops here have no such request.
// The opener's outcome arrives later; a failure is reported as a page that did not open.
void DesktopServices::RunShellCommand(const QString& commandLine, int /*windowStyle*/) {
    const std::optional<QUrl> address = WebAddressOfStartCommand(commandLine);
    if (!address) {
        ShowMessage(QStringLiteral("لا يفتح البرنامج إلا عناوين الويب (http أو https)، "
                                   "فلم يفتح هذا الأمر:\n%1")
                        .arg(commandLine),
                    kNoticeTitle, kNoticeFlags);
        return;
    }
    webOpener_.Open(*address);
}

void DesktopServices::ReportUnopened(const QUrl& address) {
    ShowMessage(QStringLiteral("تعذّر فتح الصفحة %1\nتأكّد من وجود متصفح ويب على الجهاز.")
                    .arg(address.toString()),
                kNoticeTitle, kNoticeFlags);
}

void DesktopServices::EndProgram(ExitStatus status) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    // exit() only ends an event loop that runs; a failure while the main window first loads
    // comes before it starts.
    const int code = static_cast<int>(status);
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
    } else {
        QMetaObject::invokeMethod(
            qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
}
