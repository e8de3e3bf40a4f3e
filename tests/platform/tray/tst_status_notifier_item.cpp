#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QMenu>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include "platform/tray/qt_tray_icon.h"
#include "platform/tray/status_notifier_item.h"
#include "support/host_menu_event.h"
#include "support/log_capture.h"

// The program's StatusNotifierItem and its menu as a host sees them, through a stand-in watcher
// and host served on connections of their own to the test's private session bus.
namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

// How a watcher that refuses an item answers its registration.
const QString kRefusal = QStringLiteral("org.example.Watcher.Error.Refused");
const QString kRefusalText = QStringLiteral("no room for more items");

// The desktop's watcher; in a thread of its own, since the item asks it while the test waits.
class FakeWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)

public:
    FakeWatcher(bool hostRegistered, bool refusesItems)
        : hostRegistered_(hostRegistered), refusesItems_(refusesItems) {}
    bool IsStatusNotifierHostRegistered() const { return hostRegistered_; }
    QStringList Items() const {
        const QMutexLocker lock(&mutex_);
        return items_;
    }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        if (refusesItems_) {
            sendErrorReply(kRefusal, kRefusalText);
            return;
        }
        const QMutexLocker lock(&mutex_);
        items_ << service;
    }

private:
    const bool hostRegistered_;
    const bool refusesItems_;
    mutable QMutex mutex_;
    QStringList items_;
};

// A watcher on the bus for as long as it lives.
class RunningWatcher {
public:
    explicit RunningWatcher(bool hostRegistered, bool refusesItems = false)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("watcher"))),
          watcher_(hostRegistered, refusesItems) {
        watcher_.moveToThread(&thread_);
        thread_.start();
        bus_.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher_,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        bus_.registerService(kWatcherService);
    }
    ~RunningWatcher() {
        bus_.unregisterService(kWatcherService);
        bus_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        thread_.quit();
        thread_.wait();
    }
    QStringList Items() const { return watcher_.Items(); }

private:
    QDBusConnection bus_;
    QThread thread_;
    FakeWatcher watcher_;
};

// Sends `call` on `bus` and returns its answer, waiting in the event loop meanwhile.
QDBusMessage Answer(QDBusConnection& bus, const QDBusMessage& call) {
    QDBusPendingCall pending = bus.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    if (!pending.isFinished()) {
        finished.wait(5000);
    }
    return pending.reply();
}

// Returns once the item has taken in what the bus told it of watchers so far, and the watcher
// whatever the item sent it on that news. The bus keeps the order of what it sends one
// connection, and of what one connection sends: the answer to a call to the bus comes to the
// item's connection after the news before it, and the answer to a call to the watcher after the
// item's calls before it.
void AwaitWatcherCaughtUp() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    Answer(bus, QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    Answer(bus, get);
}

// The host's side: calls to the item, answered while the test waits in the event loop.
class Host {
public:
    Host()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"))) {
    }
    ~Host() { QDBusConnection::disconnectFromBus(QStringLiteral("host")); }

    QDBusMessage Call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        return Answer(bus_, call);
    }
    QVariant Property(const QString& service, const QString& path, const QString& interface,
                      const QString& name) {
        const QDBusMessage reply =
            Call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusConnection& Bus() { return bus_; }

private:
    QDBusConnection bus_;
};

// A menu entry as the host reads it from the layout.
struct HostEntry {
    int id = 0;
    QVariantMap properties;
};

QList<HostEntry> Entries(const QDBusMessage& layoutReply) {
    const auto layout = layoutReply.arguments().value(1).value<QDBusArgument>();
    QList<HostEntry> entries;
    int rootId = -1;
    QVariantMap rootProperties;
    layout.beginStructure();
    layout >> rootId >> rootProperties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const auto entry = child.variant().value<QDBusArgument>();
        HostEntry read;
        entry.beginStructure();
        entry >> read.id >> read.properties;
        entry.endStructure();
        entries << read;
    }
    layout.endArray();
    layout.endStructure();
    return entries;
}

// The menu's LayoutUpdated signals as the host receives them.
class LayoutUpdates : public QObject {
    Q_OBJECT

public:
    QList<uint> revisions;

public slots:
    void OnLayoutUpdated(uint revision, int /*parent*/) { revisions << revision; }
};

QIcon TestIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter(&pixmap).fillRect(8, 8, 16, 16, Qt::darkGreen);
    return QIcon(pixmap);
}

// The program's menu: two entries shown, one hidden.
struct TrayMenu {
    TrayMenu() {
        menu.setLayoutDirection(Qt::RightToLeft);
        show = menu.addAction(QStringLiteral("إظهار النافذة"));
        cancel = menu.addAction(QStringLiteral("إلغاء التذكير"));
        stop = menu.addAction(QStringLiteral("إيقاف"));
        stop->setVisible(false);
    }
    QMenu menu;
    QAction* show;
    QAction* cancel;
    QAction* stop;
};

// The program's menu as a host reads it, from the layout of the shown item.
struct MenuInTheHost {
    MenuInTheHost() {
        item.SetVisible(true);
        layout = Entries(Call(QStringLiteral("GetLayout"), {0, -1, QStringList()}));
    }
    QDBusMessage Call(const QString& method, const QVariantList& arguments) {
        return host.Call(item.ServiceName(), QStringLiteral("/MenuBar"), kMenuInterface, method,
                         arguments);
    }
    // The id of the menu's show, cancel or stop (0 to 2), or of an entry it lacks (3).
    int Id(int entry) const { return entry < layout.size() ? layout[entry].id : kLackingId; }
    static constexpr int kLackingId = 99;

    TrayMenu menu;
    StatusNotifierItem item{TestIcon(), menu.menu};
    Host host;
    QList<HostEntry> layout;
};

bool NameHeld(const QString& name) {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
}

}  // namespace

class StatusNotifierItemTest : public QObject {
    Q_OBJECT

private slots:
    void hostShowsItems_data();
    void hostShowsItems();
    void shownItemComesToTheWatcher();
    void hostReadsTheItem();
    void clickCarriesTheHostsToken();
    void menuAsTheHostReadsIt();
    void hostReadsAnEntrysProperty_data();
    void hostReadsAnEntrysProperty();
    void hostsChoicesTriggerShownEntries_data();
    void hostsChoicesTriggerShownEntries();
    void menuChangesReachTheHost();
    void refusedItemLeavesQtsIcon_data();
    void refusedItemLeavesQtsIcon();
};

void StatusNotifierItemTest::hostShowsItems_data() {
    QTest::addColumn<bool>("watcher");
    QTest::addColumn<bool>("hostRegistered");
    QTest::addColumn<bool>("shows");

    QTest::newRow("no watcher") << false << false << false;
    QTest::newRow("a watcher without a host") << true << false << false;
    QTest::newRow("a watcher with a host") << true << true << true;
}

void StatusNotifierItemTest::hostShowsItems() {
    QFETCH(bool, watcher);
    QFETCH(bool, hostRegistered);
    QFETCH(bool, shows);

    std::unique_ptr<RunningWatcher> running;
    if (watcher) {
        running = std::make_unique<RunningWatcher>(hostRegistered);
    }
    QCOMPARE(StatusNotifierItem::HostShowsItems(), shows);
}

// Shown, the item holds its name and tells the watcher, and again a watcher that starts anew;
// hidden, it gives the name up and a new watcher hears nothing of it.
void StatusNotifierItemTest::shownItemComesToTheWatcher() {
    auto watcher = std::make_unique<RunningWatcher>(true);
    TrayMenu menu;
    StatusNotifierItem item(TestIcon(), menu.menu);
    QVERIFY(!NameHeld(item.ServiceName()));

    item.SetVisible(true);
    QVERIFY(NameHeld(item.ServiceName()));
    QTRY_COMPARE(watcher->Items(), QStringList{item.ServiceName()});

    watcher.reset();
    watcher = std::make_unique<RunningWatcher>(true);
    QTRY_COMPARE(watcher->Items(), QStringList{item.ServiceName()});

    item.SetVisible(false);
    QVERIFY(!NameHeld(item.ServiceName()));
    watcher.reset();
    watcher = std::make_unique<RunningWatcher>(true);
    AwaitWatcherCaughtUp();
    QCOMPARE(watcher->Items(), QStringList());
}

// The tooltip's first line as its title, the rest as its text; the icon's pictures whole, in the
// protocol's byte order; the menu where the item says it is.
void StatusNotifierItemTest::hostReadsTheItem() {
    TrayMenu menu;
    StatusNotifierItem item(TestIcon(), menu.menu);
    item.SetToolTip(QStringLiteral("10:00:00\nاجتماع الفريق"));
    item.SetVisible(true);
    Host host;
    const auto property = [&](const QString& name) {
        return host.Property(item.ServiceName(), QStringLiteral("/StatusNotifierItem"),
                             kItemInterface, name);
    };

    QString iconName, title, text;
    const auto toolTip = property(QStringLiteral("ToolTip")).value<QDBusArgument>();
    toolTip.beginStructure();
    toolTip >> iconName;
    toolTip.beginArray();
    while (!toolTip.atEnd()) {
        toolTip.beginStructure();
        int width, height;
        QByteArray pixels;
        toolTip >> width >> height >> pixels;
        toolTip.endStructure();
    }
    toolTip.endArray();
    toolTip >> title >> text;
    toolTip.endStructure();
    QCOMPARE(title, QStringLiteral("10:00:00"));
    QCOMPARE(text, QStringLiteral("اجتماع الفريق"));

    const auto pixmaps = property(QStringLiteral("IconPixmap")).value<QDBusArgument>();
    int pictures = 0;
    pixmaps.beginArray();
    while (!pixmaps.atEnd()) {
        int width = 0, height = 0;
        QByteArray pixels;
        pixmaps.beginStructure();
        pixmaps >> width >> height >> pixels;
        pixmaps.endStructure();
        QCOMPARE(pixels.size(), width * height * 4);
        // The middle pixel: opaque dark green, alpha first.
        const qsizetype middle = ((height / 2) * width + width / 2) * 4;
        QCOMPARE(QByteArray(pixels.mid(middle, 4)), QByteArray::fromHex("ff008000"));
        ++pictures;
    }
    pixmaps.endArray();
    QVERIFY(pictures > 0);

    QCOMPARE(property(QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
             QStringLiteral("/MenuBar"));
    QCOMPARE(property(QStringLiteral("ItemIsMenu")).toBool(), false);
    QCOMPARE(property(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
}

// A host such as KDE Plasma's hands over a token just before the click; it goes with that click
// alone.
void StatusNotifierItemTest::clickCarriesTheHostsToken() {
    TrayMenu menu;
    StatusNotifierItem item(TestIcon(), menu.menu);
    item.SetVisible(true);
    QSignalSpy clicks(&item, &TrayIcon::clicked);
    Host host;
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        return host.Call(item.ServiceName(), QStringLiteral("/StatusNotifierItem"), kItemInterface,
                         method, arguments);
    };

    QCOMPARE(call(QStringLiteral("ProvideXdgActivationToken"), {QStringLiteral("token-1")}).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(call(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(call(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("token-1"));
    QCOMPARE(clicks.at(1).at(0).toString(), QString());
}

// The entries in the menu's order with their texts and whether they show; a choice made in the
// host triggers a shown entry and nothing else.
void StatusNotifierItemTest::menuAsTheHostReadsIt() {
    TrayMenu menu;
    StatusNotifierItem item(TestIcon(), menu.menu);
    item.SetVisible(true);
    Host host;
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        return host.Call(item.ServiceName(), QStringLiteral("/MenuBar"), kMenuInterface, method,
                         arguments);
    };

    QCOMPARE(host.Property(item.ServiceName(), QStringLiteral("/MenuBar"), kMenuInterface,
                           QStringLiteral("TextDirection"))
                 .toString(),
             QStringLiteral("rtl"));
    const QList<HostEntry> entries =
        Entries(call(QStringLiteral("GetLayout"), {0, -1, QStringList()}));
    QCOMPARE(entries.size(), 3);
    const QList<QAction*> actions{menu.show, menu.cancel, menu.stop};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].properties.value(QStringLiteral("label")).toString(),
                 actions[i]->text());
        QCOMPARE(entries[i].properties.value(QStringLiteral("visible")).toBool(),
                 actions[i]->isVisible());
    }

    QSignalSpy cancelled(menu.cancel, &QAction::triggered);
    QSignalSpy stopped(menu.stop, &QAction::triggered);
    const QVariant noData = QVariant::fromValue(QDBusVariant(0));
    call(QStringLiteral("Event"), {entries[2].id, QStringLiteral("clicked"), noData, 0u});
    call(QStringLiteral("Event"), {entries[1].id, QStringLiteral("hovered"), noData, 0u});
    call(QStringLiteral("Event"), {entries[1].id, QStringLiteral("clicked"), noData, 0u});
    QTRY_COMPARE(cancelled.size(), 1);
    QCOMPARE(stopped.size(), 0);
}

void StatusNotifierItemTest::hostReadsAnEntrysProperty_data() {
    QTest::addColumn<int>("entry");  // the menu's show, cancel, stop; 3 for one it lacks
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");  // invalid: the host is told the property is not there

    QTest::newRow("a shown entry's label")
        << 1 << "label" << QVariant(QStringLiteral("إلغاء التذكير"));
    QTest::newRow("whether a hidden entry shows") << 2 << "visible" << QVariant(false);
    QTest::newRow("a property the entry lacks") << 0 << "icon-name" << QVariant();
    QTest::newRow("an entry the menu lacks") << 3 << "label" << QVariant();
}

// The host reads one property of an entry; one that is not there is answered with an error, not
// left unanswered.
void StatusNotifierItemTest::hostReadsAnEntrysProperty() {
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);

    MenuInTheHost view;
    QCOMPARE(view.layout.size(), 3);
    const QDBusMessage reply = view.Call(QStringLiteral("GetProperty"), {view.Id(entry), name});
    if (expected.isValid()) {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(reply.arguments().value(0).value<QDBusVariant>().variant(), expected);
    } else {
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    }
}

void StatusNotifierItemTest::hostsChoicesTriggerShownEntries_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QList<int>>("entries");  // the menu's show, cancel, stop; 3 for one it lacks
    QTest::addColumn<QStringList>("eventIds");
    QTest::addColumn<QList<int>>("triggered");

    const QString clicked = QStringLiteral("clicked");
    QTest::newRow("one event: a shown entry clicked")
        << "Event" << QList<int>{1} << QStringList{clicked} << QList<int>{1};
    QTest::newRow("one event: a hidden entry clicked")
        << "Event" << QList<int>{2} << QStringList{clicked} << QList<int>{};
    QTest::newRow("a group: both shown entries clicked")
        << "EventGroup" << QList<int>{0, 1} << QStringList{clicked, clicked} << QList<int>{0, 1};
    QTest::newRow("a group: a hidden entry clicked, a shown one hovered, one the menu lacks")
        << "EventGroup" << QList<int>{2, 1, 3}
        << QStringList{clicked, QStringLiteral("hovered"), clicked} << QList<int>{};
}

// A choice made in the host, alone or in a group, triggers the shown entries clicked and nothing
// else; a group's answer names the entries the menu lacks.
void StatusNotifierItemTest::hostsChoicesTriggerShownEntries() {
    QFETCH(QString, method);
    QFETCH(QList<int>, entries);
    QFETCH(QStringList, eventIds);
    QFETCH(QList<int>, triggered);

    MenuInTheHost view;
    QCOMPARE(view.layout.size(), 3);
    const QList<QAction*> actions{view.menu.show, view.menu.cancel, view.menu.stop};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* action : actions) {
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    QList<HostMenuEvent> events;
    QList<int> lacking;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        events.append({view.Id(entries[i]), eventIds[i], QDBusVariant(0), 0u});
        if (view.Id(entries[i]) == MenuInTheHost::kLackingId) {
            lacking.append(MenuInTheHost::kLackingId);
        }
    }
    if (method == QLatin1String("Event")) {
        for (const HostMenuEvent& event : events) {
            const QDBusMessage reply =
                view.Call(method, {event.id, event.eventId, QVariant::fromValue(event.data), 0u});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        }
    } else {
        qDBusRegisterMetaType<HostMenuEvent>();
        qDBusRegisterMetaType<QList<HostMenuEvent>>();
        const QDBusMessage reply = view.Call(method, {QVariant::fromValue(events)});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), lacking);
    }
    // The entries are triggered after the answers, which came after.
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QCOMPARE(spies[i]->size(), triggered.contains(i) ? 1 : 0);
    }
}

// Entries shown and hidden together reach the host as one new revision of the layout.
void StatusNotifierItemTest::menuChangesReachTheHost() {
    TrayMenu menu;
    StatusNotifierItem item(TestIcon(), menu.menu);
    item.SetVisible(true);
    Host host;
    LayoutUpdates updates;
    QVERIFY(host.Bus().connect(item.ServiceName(), QStringLiteral("/MenuBar"), kMenuInterface,
                               QStringLiteral("LayoutUpdated"), &updates,
                               SLOT(OnLayoutUpdated(uint, int))));
    const auto layout = [&] {
        return host.Call(item.ServiceName(), QStringLiteral("/MenuBar"), kMenuInterface,
                         QStringLiteral("GetLayout"), {0, -1, QStringList()});
    };
    const uint before = layout().arguments().value(0).toUInt();

    menu.show->setVisible(false);
    menu.cancel->setVisible(false);
    menu.stop->setVisible(true);
    QTRY_COMPARE(updates.revisions.size(), 1);
    QVERIFY(updates.revisions.front() > before);
    // Answered after every update that the changes sent: no second one came.
    const QDBusMessage after = layout();
    QCOMPARE(updates.revisions.size(), 1);
    QCOMPARE(after.arguments().value(0).toUInt(), updates.revisions.front());
    QList<bool> shown;
    for (const HostEntry& entry : Entries(after)) {
        shown << entry.properties.value(QStringLiteral("visible")).toBool();
    }
    QCOMPARE(shown, (QList<bool>{false, false, true}));
}

// Who refuses the item: the watcher, in its answer, or the bus, as the item offers itself.
enum class Refusal { ByTheWatcher, ByTheBus };
Q_DECLARE_METATYPE(Refusal)

void StatusNotifierItemTest::refusedItemLeavesQtsIcon_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("rules");
    // The words of the line that tells why, under tadhkir.tray; none to be told.
    QTest::addColumn<QStringList>("told");

    const QString on = QStringLiteral("tadhkir.*=true");
    QTest::newRow("the watcher answers the registration with an error, told as it says it")
        << Refusal::ByTheWatcher << on << QStringList{"tadhkir.tray", kRefusal, kRefusalText};
    QTest::newRow("the watcher's refusal, silent unless turned on")
        << Refusal::ByTheWatcher << QString() << QStringList();
    QTest::newRow("the bus has the item's path taken")
        << Refusal::ByTheBus << on << QStringList{"tadhkir.tray", "/StatusNotifierItem"};
}

// An item that the bus or the watcher will not take leaves Qt's icon, as on an XEmbed tray, with
// the item's tooltip and its clicks; the item goes, and says why where told to.
void StatusNotifierItemTest::refusedItemLeavesQtsIcon() {
    QFETCH(Refusal, refusal);
    QFETCH(QString, rules);
    QFETCH(QStringList, told);

    const RunningWatcher watcher(true, refusal == Refusal::ByTheWatcher);
    QObject pathTaker;
    const QString itemPath = QStringLiteral("/StatusNotifierItem");
    if (refusal == Refusal::ByTheBus) {
        QVERIFY(QDBusConnection::sessionBus().registerObject(itemPath, &pathTaker));
    }
    const auto givePathBack =
        qScopeGuard([&] { QDBusConnection::sessionBus().unregisterObject(itemPath); });
    const LogCapture log(rules);
    TrayMenu menu;
    const std::unique_ptr<TrayIcon> icon = TrayIcon::ForDesktop(TestIcon(), menu.menu);
    auto* item = icon->findChild<StatusNotifierItem*>();
    QVERIFY(item != nullptr);
    const QString itemName = item->ServiceName();
    const QString toolTip = QStringLiteral("10:00:00\nاجتماع الفريق");
    icon->SetToolTip(toolTip);

    icon->SetVisible(true);
    QTRY_VERIFY(icon->findChild<QtTrayIcon*>() != nullptr);
    QVERIFY(icon->findChild<StatusNotifierItem*>() == nullptr);
    QVERIFY(!NameHeld(itemName));
    QCOMPARE(icon->ToolTip(), toolTip);
    QSignalSpy clicks(icon.get(), &TrayIcon::clicked);
    emit icon->findChild<QtTrayIcon*>()->Icon().activated(QSystemTrayIcon::Trigger);
    QCOMPARE(clicks.size(), 1);
    if (told.isEmpty()) {
        QCOMPARE(log.Lines(), QStringList());
    } else {
        QVERIFY2(log.Has(told), qPrintable(log.Lines().join(u'\n')));
    }
}

QTEST_MAIN(StatusNotifierItemTest)
#include "tst_status_notifier_item.moc"
