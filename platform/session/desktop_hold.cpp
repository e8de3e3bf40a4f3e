/*
 * Keeps at most one hold on a desktop service, asked for by bus calls that do not wait. Hold drops
 * the earlier hold, then Ask sends the first way's request and, on an error, calls itself for the
 * next way until one answers or the last one fails. request_ and wanted_ tell a current answer
 * from a late one. heldBy_ and answer_ are set together, and a release needs both.
 */
#include "platform/session/desktop_hold.h"

#include <QDBusPendingCallWatcher>
#include <utility>

#include "platform/session/bus_failure.h"
#include "platform/session/session_log.h"

namespace {

// How long a release in the middle of a logout waits for the desktop's answer, in milliseconds.
constexpr int kReleaseAnswerWait = 2000;

}  // namespace

DesktopHold::DesktopHold(QString what, QDBusConnection bus, std::vector<Way> ways)
    : what_(std::move(what)), bus_(std::move(bus)), ways_(std::move(ways)) {}

DesktopHold::~DesktopHold() {
    Release();
}

void DesktopHold::Hold(const QString& reason) {
    Release();
    wanted_ = true;
    // Must come before the check of the bus, since back() of an empty vector is undefined. Neither
    // signal is emitted in this case.
    if (ways_.empty()) {
        return;
    }
    if (!bus_.isConnected()) {
        emit refused(ways_.back().keeper, QStringLiteral("no session bus"));
        return;
    }
    Ask(reason, 0, request_);
}

void DesktopHold::Release() {
    LetGo(QDBus::NoBlock);
}

void DesktopHold::ReleaseBeforeAnswering() {
    LetGo(QDBus::Block);
}

void DesktopHold::LetGo(QDBus::CallMode mode) {
    // Outdates the answers still on their way. The first Hold asks as request 1, a second one as
    // request 2; when the answer to 1 arrives, it no longer matches and is given back.
    ++request_;
    wanted_ = false;
    // Emptying heldBy_ makes a second release send nothing.
    if (const std::optional<std::size_t> way = std::exchange(heldBy_, std::nullopt)) {
        SendRelease(*way, std::exchange(answer_, {}), mode);
    }
}

// A release that fails leaves the hold until the program ends.
void DesktopHold::SendRelease(std::size_t way, const QVariant& answer, QDBus::CallMode mode) {
    const QDBusMessage release = ways_[way].letGo(answer);
    const auto tell = [this, way](const QString& why) {
        qCWarning(lcSession, "%s did not let go of its hold on %s: %s",
                  qUtf8Printable(ways_[way].keeper), qUtf8Printable(what_), qUtf8Printable(why));
    };
    if (mode == QDBus::NoBlock) {
        CallTellingFailure(bus_, release, this, tell);
        return;
    }
    const QDBusMessage answered = bus_.call(release, mode, kReleaseAnswerWait);
    // A wait that runs out also comes back as an error message, so it is logged like a refusal.
    if (answered.type() == QDBusMessage::ErrorMessage) {
        tell(BusFailure(QDBusError(answered)));
    }
}

void DesktopHold::Ask(const QString& reason, std::size_t way, int request) {
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ways_[way].ask(reason)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, reason, way, request](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const bool wanted = request == request_ && wanted_;
                if (!answer->isError()) {
                    const QVariant named = answer->reply().arguments().value(0);
                    if (wanted) {
                        heldBy_ = way;
                        answer_ = named;
                        emit held(way);
                    } else {
                        // This answer is all that names the unwanted hold, so it has to be given
                        // back now.
                        SendRelease(way, named, QDBus::NoBlock);
                    }
                    return;
                }
                const QString why = BusFailure(answer->error());
                if (!wanted) {
                    return;
                }
                if (way + 1 < ways_.size()) {
                    qCInfo(lcSession, "%s holds back no %s: %s", qUtf8Printable(ways_[way].keeper),
                           qUtf8Printable(what_), qUtf8Printable(why));
                    // The request number stays the same, so a Release in between also stops the
                    // later ways.
                    Ask(reason, way + 1, request);
                } else {
                    emit refused(ways_[way].keeper, why);
                }
            });
}
