#include "platform/desktop/desktop_services.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "platform/desktop/web_address.h"
#include "platform/face/notices.h"
#include "platform/session/application_id.h"
#include "platform/session/dropped_reminder.h"

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & kMessageExclamation) {
        case kMessageExclamation:
            return QMessageBox::Warning;
        case kMessageQuestion:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

// Every box of the program, notice or question: modal to the window that asked alone, so that an
// alert that fires meanwhile still takes its click, and gone with that window should it close
// first, else once it is closed. They are Arabic: the icon on the right, the buttons on the left.
QMessageBox* NewProgramsBox(const QString& text, const QString& title, unsigned flags) {
    auto* box = new QMessageBox(IconOf(flags), title, text, QMessageBox::NoButton,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setLayoutDirection(Qt::RightToLeft);
    if ((flags & kMessageRightAligned) != 0) {
        // QMessageBox has no accessor for its text's label: it is the label that shows the text.
        // Right means the right edge whatever the text's direction, hence absolute.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text) {
                label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            }
        }
    }
    return box;
}

// Runs `look` after each message the program reads from a socket, for as long as it lives: a look
// still to come when it goes is dropped with it.
class AfterEachRead : public QObject {
public:
    explicit AfterEachRead(std::function<void()> look) : look_(std::move(look)) {
        qApp->installEventFilter(this);
    }

protected:
    // The socket's reader handles the message after this; the look waits for it.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::SockAct) {
            QMetaObject::invokeMethod(this, look_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> look_;
};

}  // namespace

DesktopServices::DesktopServices(const QLocale& locale, QString webOpener)
    : clock_(locale),
      webOpener_(std::move(webOpener)),
      logoutInhibitor_(QLatin1String(kApplicationId)),
      idleSuspendInhibitor_(QLatin1String(kApplicationId),
                            qEnvironmentVariable("XDG_CURRENT_DESKTOP")) {
    QObject::connect(&webOpener_, &WebOpener::outcome, &webOpener_,
                     [this](const QUrl& address, bool opened) {
                         if (!opened) {
                             ReportUnopened(address);
                         }
                     });
}

LocalMoment DesktopServices::CurrentMoment() {
    return wallClock_.MomentAt(QDateTime::currentSecsSinceEpoch());
}

QString DesktopServices::ClockText(int second) {
    return clock_.Text(second);
}

QString DesktopServices::ShortClockText(int second) {
    return clock_.ShortText(second);
}

std::optional<int> DesktopServices::ReadClockText(const QString& text,
                                                  std::optional<int> clockSecond) {
    return clock_.Read(text, clockSecond);
}

std::optional<std::int64_t> DesktopServices::ReadTimeSpan(const QString& text) {
    return clock_.ReadSpan(text);
}

void DesktopServices::ShowMessage(const QString& text, const QString& title, unsigned flags) {
    QMessageBox* box = NewProgramsBox(text, title, flags);
    // «موافق» (Qt's own Arabic has «حسنًا»).
    box->addButton(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
    box->exec();
}

std::optional<Answer> DesktopServices::AskWhile(const std::function<bool()>& asked,
                                                const QString& text, const QString& title,
                                                unsigned flags, const QString& decline,
                                                const QString& proceed) {
    QMessageBox* box = NewProgramsBox(text, title, flags);
    QPushButton* declineButton = box->addButton(decline, QMessageBox::RejectRole);
    QPushButton* proceedButton = box->addButton(proceed, QMessageBox::AcceptRole);
    box->setDefaultButton(declineButton);
    box->setEscapeButton(declineButton);
    // The box is gone once exec returns.
    std::optional<Answer> answer = Answer::Decline;
    QObject::connect(proceedButton, &QPushButton::clicked, box,
                     [&answer] { answer = Answer::Proceed; });
    const AfterEachRead watch([box, &asked, &answer] {
        if (!asked()) {
            answer.reset();
            box->reject();
        }
    });
    box->exec();
    // Closed on the way out of the program (the session manager's end of the session), a question
    // no longer asked declines nothing either.
    return asked() ? answer : std::nullopt;
}

void DesktopServices::HoldLogout(const QString& reason) {
    logoutInhibitor_.Hold(reason);
}

// The session manager's request of a logout is being handled while the session is being saved:
// the program answers as its handler returns.
void DesktopServices::ReleaseLogout() {
    if (qApp->isSavingSession()) {
        logoutInhibitor_.ReleaseBeforeAnswering();
    } else {
        logoutInhibitor_.Release();
    }
}

bool DesktopServices::DesktopAsksAtLogout() {
    return logoutInhibitor_.IsListedAtLogout();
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

void DesktopServices::ReportDroppedReminder(EndingSignal signal, const QString& time) {
    ReportUnchosenEnd(QStringLiteral("ended by %1").arg(QLatin1String(SignalName(signal))), time);
}
