#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QMap>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <memory>

#include "platform/session/idle_suspend_inhibitor.h"

// Stand-ins for the desktop's services that hold things back for a program, served on a connection
// of their own to the test's private session bus. Each records what it is asked, in order
// ("Inhibit …", "Uninhibit 7"), and what it holds at the moment.

class StandInRecord {
public:
    QStringList calls;
    // Whether the services refuse every hold.
    bool refusing = false;
    // What stands, by cookie: who holds what back, for which reason.
    QMap<uint, QString> holds;

    uint Take(const QString& call, const QString& hold) {
        calls << call;
        holds.insert(next_, hold);
        return next_++;
    }
    void Let(const QString& call, uint cookie) {
        calls << call;
        holds.remove(cookie);
    }

private:
    uint next_ = 7;
};

// org.gnome.SessionManager, which GNOME's, MATE's and Cinnamon's session managers serve.
class FakeGnomeSession : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    explicit FakeGnomeSession(StandInRecord& record) : record_(record) {}

public slots:
    uint Inhibit(const QString& appId, uint toplevelXid, const QString& reason, uint flags) {
        if (record_.refusing) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        return record_.Take(QStringLiteral("Inhibit %1 %2 %3 %4")
                                .arg(appId)
                                .arg(toplevelXid)
                                .arg(reason)
                                .arg(flags),
                            QStringLiteral("session manager %1: %2").arg(flags).arg(reason));
    }
    void Uninhibit(uint cookie) { record_.Let(QStringLiteral("Uninhibit %1").arg(cookie), cookie); }

private:
    StandInRecord& record_;
};

// org.freedesktop.PowerManagement.Inhibit, which KDE's PowerDevil serves.
class FakePowerManagement : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PowerManagement.Inhibit")

public:
    explicit FakePowerManagement(StandInRecord& record) : record_(record) {}

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        if (record_.refusing) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        return record_.Take(QStringLiteral("Inhibit %1 %2").arg(application, reason),
                            QStringLiteral("power manager: %1").arg(reason));
    }
    void UnInhibit(uint cookie) { record_.Let(QStringLiteral("UnInhibit %1").arg(cookie), cookie); }

private:
    StandInRecord& record_;
};

// logind's manager, as far as its properties tell which locks it knows.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
    Q_PROPERTY(QString BlockInhibited READ BlockInhibited)

public:
    QString BlockInhibited() const { return QStringLiteral("handle-lid-switch"); }
};

// logind since systemd 257, which knows weak locks.
class FakeLogindWithWeakLocks : public FakeLogind {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
    Q_PROPERTY(QString BlockWeakInhibited READ BlockWeakInhibited)

public:
    QString BlockWeakInhibited() const { return QString(); }
};

// Answers at once, after whatever came before it from the same connection.
class Echo : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Echo")

public slots:
    void Ping() {}
};

// Objects served under well-known names on a connection of the stand-ins' own.
class StandInBus {
public:
    explicit StandInBus(const QString& name)
        : name_(name), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {
        bus_.registerObject(kEchoPath, &echo_, QDBusConnection::ExportAllSlots);
    }
    ~StandInBus() {
        for (const QString& service : services_) {
            bus_.unregisterService(service);
        }
        QDBusConnection::disconnectFromBus(name_);
    }
    StandInBus(const StandInBus&) = delete;
    StandInBus& operator=(const StandInBus&) = delete;

    QDBusConnection& Bus() { return bus_; }

    // Serves `object` at `path` under `service`.
    void Serve(const QString& service, const QString& path, QObject& object) {
        bus_.registerObject(path, &object,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        bus_.registerService(service);
        services_ << service;
    }

    // Returns once the stand-ins have taken every call that the program's connection sent them
    // so far: the bus keeps the order of what one connection sends, and they answer in order.
    void AwaitCaughtUp() {
        QDBusPendingCall pending =
            QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                bus_.baseService(), kEchoPath, QStringLiteral("org.example.Echo"),
                QStringLiteral("Ping")));
        QDBusPendingCallWatcher watcher(pending);
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(pending.isFinished() || answered.wait(5000));
        QVERIFY(!pending.isError());
    }

    // Moves the stand-ins' objects to answer on `thread`'s event loop.
    void AnswerOn(QThread& thread) { echo_.moveToThread(&thread); }

private:
    const QString kEchoPath = QStringLiteral("/echo");
    QString name_;
    QDBusConnection bus_;
    Echo echo_;
    QStringList services_;
};

enum class Logind { Missing, WithoutWeakLocks, WithWeakLocks };
Q_DECLARE_METATYPE(Logind)

// The services that may hold off the idle suspend, with logind or without.
class IdleSuspendStandIns {
public:
    explicit IdleSuspendStandIns(Logind logind, bool powerManager = true,
                                 bool sessionManager = true)
        : standIns_(QStringLiteral("fake-desktop")), powerManagement_(record), session_(record) {
        if (powerManager) {
            standIns_.Serve(QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                            QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                            powerManagement_);
        }
        if (sessionManager) {
            standIns_.Serve(QStringLiteral("org.gnome.SessionManager"),
                            QStringLiteral("/org/gnome/SessionManager"), session_);
        }
        if (logind != Logind::Missing) {
            logind_ = logind == Logind::WithWeakLocks ? std::make_unique<FakeLogindWithWeakLocks>()
                                                      : std::make_unique<FakeLogind>();
            standIns_.Serve(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"), *logind_);
        }
    }

    // Returns once every answer the program awaits is in and acted on: logind's word, the hold's
    // answer, the release of a hold that came too late.
    void Settle() {
        for (int roundTrip = 0; roundTrip < 3; ++roundTrip) {
            standIns_.AwaitCaughtUp();
        }
    }

    QStringList Holds() const { return record.holds.values(); }

    StandInRecord record;

private:
    StandInBus standIns_;
    FakePowerManagement powerManagement_;
    FakeGnomeSession session_;
    std::unique_ptr<FakeLogind> logind_;
};

// The inhibitor of a program on `desktop`, whose system bus is the test's.
class TestBusIdleSuspendInhibitor : public IdleSuspendInhibitor {
public:
    explicit TestBusIdleSuspendInhibitor(const QString& desktop)
        : IdleSuspendInhibitor(QStringLiteral("org.example.tadhkir"), desktop,
                               QDBusConnection::sessionBus(),
                               [] { return QDBusConnection::sessionBus(); }) {}
};
