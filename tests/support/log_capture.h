#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>
#include <algorithm>

// The lines that the program's own logging categories print while it lives, as a user reads them
// on standard error ("tadhkir.tray: …"), with the categories turned on by `rules` as
// QT_LOGGING_RULES would turn them on; the test's handler takes every other message. One at a
// time.
class LogCapture {
public:
    explicit LogCapture(const QString& rules = QStringLiteral("tadhkir.*=true")) {
        current_ = this;
        QLoggingCategory::setFilterRules(rules);
        passedOn_ = qInstallMessageHandler(&LogCapture::Take);
    }
    ~LogCapture() {
        qInstallMessageHandler(passedOn_);
        QLoggingCategory::setFilterRules(QString());
        current_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& Lines() const { return lines_; }

    // Whether a line has come that holds each of `words`.
    bool Has(const QStringList& words) const {
        return std::ranges::any_of(lines_, [&words](const QString& line) {
            return std::ranges::all_of(
                words, [&line](const QString& word) { return line.contains(word); });
        });
    }
    // Waits for such a line; whether it came.
    bool Await(const QStringList& words) {
        return QTest::qWaitFor([&] { return Has(words); }, 5000);
    }

private:
    static void Take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const QLatin1String category(context.category);
        if (category.startsWith(QLatin1String("tadhkir."))) {
            current_->lines_ << category + QLatin1String(": ") + message;
        } else {
            passedOn_(type, context, message);
        }
    }

    static inline LogCapture* current_ = nullptr;
    static inline QtMessageHandler passedOn_ = nullptr;
    QStringList lines_;
};
