#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

// Something that a service of the desktop holds back for the program, for a reason it shows:
// asked for on the bus, and let go of by what the answer names (a cookie, a request's path). The
// ways of asking are tried in turn until one answers. Every call but a release in the middle of a
// logout goes out without waiting for the answer, so a desktop that is slow or missing never
// holds the program up; an answer to a hold let go of meanwhile is released as it arrives.
class DesktopHold : public QObject {
    Q_OBJECT

public:
    struct Way {
        // Who holds it back, for the log: "GNOME's session manager".
        QString keeper;
        std::function<QDBusMessage(const QString& reason)> ask;
        std::function<QDBusMessage(const QVariant& answer)> letGo;
    };

    // `what` is held back, in the log's words: "logging out".
    DesktopHold(QString what, QDBusConnection bus, std::vector<Way> ways);
    ~DesktopHold() override;
    DesktopHold(const DesktopHold&) = delete;
    DesktopHold& operator=(const DesktopHold&) = delete;

    // Holds back for `reason`, in place of any earlier hold.
    void Hold(const QString& reason);
    void Release();
    // Returns once the desktop has let go, or after a moment without its answer; waits without
    // running the program's event loop.
    void ReleaseBeforeAnswering();
    // The way that holds, once its answer is in.
    std::optional<std::size_t> HeldBy() const { return heldBy_; }

signals:
    void held(std::size_t way);
    // No way answered; `why` is the last one's failure, in the bus's words.
    void refused(const QString& keeper, const QString& why);

private:
    void Ask(const QString& reason, std::size_t way, int request);
    void LetGo(QDBus::CallMode mode);
    void SendRelease(std::size_t way, const QVariant& answer, QDBus::CallMode mode);

    QString what_;
    QDBusConnection bus_;
    std::vector<Way> ways_;
    // The number of the latest Hold; an answer to an older one is released as it arrives.
    int request_ = 0;
    bool wanted_ = false;
    std::optional<std::size_t> heldBy_;
    QVariant answer_;
};
