/*
 * Shows an icon in a desktop panel over D-Bus, by the StatusNotifierItem protocol. HostShowsItems
 * tells whether a host is there to draw it. SetVisible(true) puts the item, its menu and a service
 * name on the bus and gives the name to the watcher; SetVisible(false) takes them back. The host
 * reads the adaptor's properties and calls its slots, which pass clicks, tokens and menu requests
 * to the item. visible_ holds what the caller asked for, offered_ whether the item is on the bus.
 */
#include "platform/tray/status_notifier_item.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <utility>

#include "platform/session/application_id.h"
#include "platform/session/bus_failure.h"
#include "platform/tray/tray_log.h"

namespace {

// Also the name of the watcher's interface, so the calls below use it for both.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
// Long enough for a watcher that answers at all; the tray is chosen while the user waits.
constexpr int kWatcherTimeoutMs = 1000;

// A picture of the icon at one size, (iiay): its width, its height and its pixels, ARGB32 in
// the network's byte order.
struct ItemPixmap {
    int width = 0;
    int height = 0;
    // Four bytes a pixel, row after row from the top without padding: width * height * 4 bytes.
    QByteArray pixels;
};
// The tooltip, (sa(iiay)ss): an icon's name, its pictures, a title and a text.
struct ItemToolTip {
    QString iconName;
    QList<ItemPixmap> pixmaps;
    QString title;
    QString text;
};

}  // namespace

// The macro specialises a Qt template and has to stand outside any namespace, so the unnamed one
// closes before it and opens again after.
Q_DECLARE_METATYPE(ItemPixmap)
Q_DECLARE_METATYPE(ItemToolTip)

namespace {

// Qt D-Bus works out the signature (iiay) by streaming a value through here, so the order and
// types of the fields are what hosts see. The reading operator has to match; registering the type
// needs both.
QDBusArgument& operator<<(QDBusArgument& argument, const ItemPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

// The icon at the sizes that panels draw.
QList<ItemPixmap> Pixmaps(const QIcon& icon) {
    QList<ItemPixmap> pixmaps;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // An icon without the size gives a smaller picture, perhaps one already taken.
        const bool taken = std::ranges::any_of(
            pixmaps, [&image](const ItemPixmap& pixmap) { return pixmap.width == image.width(); });
        // The width compared is the picture's own, not the size asked for: when the largest
        // picture is 32 pixels wide, 48 and 64 give 32 again and are passed over. An empty icon
        // gives null images and so an empty list.
        if (image.isNull() || taken) {
            continue;
        }
        // Left uninitialised because the loops below write every byte; a picture of 22 by 22 takes
        // 1936.
        QByteArray pixels(image.width() * image.height() * 4, Qt::Uninitialized);
        auto* out = reinterpret_cast<uchar*>(pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            // The cast holds only because the image was converted to Format_ARGB32, where a pixel
            // is one QRgb.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, out += 4) {
                // Opaque red, 0xFFFF0000, goes out as the bytes FF FF 00 00 (alpha, red, green,
                // blue) whatever the machine's own byte order.
                qToBigEndian<quint32>(line[x], out);
            }
        }
        pixmaps.append({image.width(), image.height(), pixels});
    }
    return pixmaps;
}

// The count keeps items of one process apart: process 4321 gets names ending in -4321-1, then
// -4321-2.
QString StatusNotifierServiceName() {
    static int items = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++items);
}

// org.kde.StatusNotifierItem for its parent item.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ NoName)
    Q_PROPERTY(QString IconName READ NoName)
    Q_PROPERTY(QList<ItemPixmap> IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ NoName)
    Q_PROPERTY(QList<ItemPixmap> OverlayIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionIconName READ NoName)
    Q_PROPERTY(QList<ItemPixmap> AttentionIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ NoName)
    Q_PROPERTY(ItemToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)

public:
    // As a child of the item it is found by Qt when the item is registered with ExportAdaptors,
    // and is deleted with it. The pictures are drawn once, here, so the item's icon has to be set
    // before the adaptor is made.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem& item)
        : QDBusAbstractAdaptor(&item), item_(item), pixmaps_(Pixmaps(item.Icon())) {
        connect(&item, &StatusNotifierItem::toolTipChanged, this,
                &StatusNotifierItemAdaptor::NewToolTip);
    }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QLatin1String(kApplicationId); }
    QString Title() const { return kProgramName; }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    // Hosts prefer an icon's name to its pictures; with the names empty they draw from IconPixmap.
    QString NoName() const { return {}; }
    QList<ItemPixmap> IconPixmap() const { return pixmaps_; }
    QList<ItemPixmap> NoPixmaps() const { return {}; }
    // The first line as the title, the others under it.
    ItemToolTip ToolTip() const {
        const QString toolTip = item_.ToolTip();
        const qsizetype lineEnd = toolTip.indexOf(u'\n');
        // Without a line break lineEnd is -1, for which left() gives the whole string. Only the
        // first break splits: "A\nB\nC" has the title "A" and the text "B\nC".
        return {QString(),
                {},
                toolTip.left(lineEnd),
                lineEnd < 0 ? QString() : toolTip.mid(lineEnd + 1)};
    }
    // Tells the host that a main click is for Activate, not for opening the menu.
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const { return QDBusObjectPath(DBusMenu::kPath); }

public slots:
    void Activate(int /*x*/, int /*y*/) { item_.Activate(); }
    void SecondaryActivate(int /*x*/, int /*y*/) {}
    void ContextMenu(int x, int y) { item_.PopUpMenu(x, y); }
    void Scroll(int /*delta*/, const QString& /*orientation*/) {}
    void ProvideXdgActivationToken(const QString& token) { item_.ProvideActivationToken(token); }

signals:
    // Of these signals only NewToolTip is sent: the title, the pictures, the status and the menu's
    // path stay the same for the adaptor's life.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewMenu();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem& item_;
    const QList<ItemPixmap> pixmaps_;
};

}  // namespace

// True only when the bus is connected, a watcher is on it and that watcher reports a host; each
// other outcome is logged with its own reason. The calls block, so the caller waits for the
// answers.
bool StatusNotifierItem::HostShowsItems(QDBusConnection bus) {
    if (!bus.isConnected()) {
        qCInfo(lcTray, "no session bus: no StatusNotifierItem host to show the icon");
        return false;
    }
    // The bus is asked first, so that a missing watcher is logged as plain information and not as
    // a failed call. interface() can be null without a connection, which is why that check comes
    // earlier.
    const QDBusReply<bool> watcherThere = bus.interface()->isServiceRegistered(kWatcherService);
    if (!watcherThere.isValid()) {
        qCWarning(lcTray,
                  "the session bus did not say whether a StatusNotifierItem watcher is "
                  "there: %s",
                  qUtf8Printable(BusFailure(watcherThere.error())));
        return false;
    }
    if (!watcherThere.value()) {
        qCInfo(lcTray, "no StatusNotifierItem watcher (%s) on the session bus",
               qUtf8Printable(kWatcherService));
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Properties.Get wraps its answer in a variant, which is unwrapped below before the bool is
    // read.
    const QDBusReply<QDBusVariant> registered = bus.call(get, QDBus::Block, kWatcherTimeoutMs);
    if (!registered.isValid()) {
        qCWarning(lcTray, "the StatusNotifierItem watcher did not say whether a host is there: %s",
                  qUtf8Printable(BusFailure(registered.error())));
        return false;
    }
    if (!registered.value().variant().toBool()) {
        qCInfo(lcTray, "the StatusNotifierItem watcher knows no host to show items");
        return false;
    }
    return true;
}

// watcher_ is built from the member bus_, since the parameter has been moved from by then. Nothing
// is offered on the bus until SetVisible(true).
StatusNotifierItem::StatusNotifierItem(const QIcon& icon, QMenu& menu, QDBusConnection bus)
    : bus_(std::move(bus)),
      icon_(icon),
      menu_(menu),
      serviceName_(StatusNotifierServiceName()),
      watcher_(kWatcherService, bus_, QDBusServiceWatcher::WatchForRegistration) {
    // Qt D-Bus can write only registered types, so this has to precede any reading of IconPixmap
    // or ToolTip.
    qDBusRegisterMetaType<ItemPixmap>();
    qDBusRegisterMetaType<QList<ItemPixmap>>();
    qDBusRegisterMetaType<ItemToolTip>();
    new StatusNotifierItemAdaptor(*this);
    // A tray that starts again has a watcher that knows no items.
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // A hidden item, or one whose Offer() failed, has no name on the bus to hand over.
        if (offered_) {
            TellWatcher();
        }
    });
}

// The connection is shared and may outlive the item, so the service name would stay taken without
// this.
StatusNotifierItem::~StatusNotifierItem() {
    SetVisible(false);
}

void StatusNotifierItem::SetToolTip(const QString& toolTip) {
    toolTip_ = toolTip;
    emit toolTipChanged();
}

void StatusNotifierItem::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    // Set before Offer() and kept when it fails: another SetVisible(true) then does nothing, and a
    // new try needs SetVisible(false) first. A slot of refused() that hides the item also finds
    // the flag already set.
    visible_ = visible;
    if (!visible) {
        Withdraw();
    } else if (Offer()) {
        TellWatcher();
    } else {
        emit refused();
    }
}

// Each part taken back as the next is refused, so that nothing of another's is taken back later.
bool StatusNotifierItem::Offer() {
    // registerObject() works within the program's own connection and asks nothing of the bus, so
    // there is no bus error to quote.
    const char* const takenPath = "the path is taken on the program's connection";
    if (!bus_.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcTray, "the session bus would not offer the item at %s: %s",
                  qUtf8Printable(kItemPath), takenPath);
        return false;
    }
    // Runs on each early return below. When the name is refused, the menu's guard runs first and
    // this one after it, the reverse of the order of registration.
    auto item = qScopeGuard([this] { bus_.unregisterObject(kItemPath); });
    if (!menu_.Export(bus_)) {
        qCWarning(lcTray, "the session bus would not offer the item's menu at %s: %s",
                  qUtf8Printable(DBusMenu::kPath), takenPath);
        return false;
    }
    auto menu = qScopeGuard([this] { menu_.Withdraw(bus_); });
    // The name comes last, so that whoever sees it appear finds the item and its menu already at
    // their paths.
    if (!bus_.registerService(serviceName_)) {
        const QDBusError error = bus_.lastError();
        qCWarning(lcTray, "the session bus gave the item no name %s: %s",
                  qUtf8Printable(serviceName_),
                  error.isValid() ? qUtf8Printable(BusFailure(error)) : "another program holds it");
        return false;
    }
    menu.dismiss();
    item.dismiss();
    offered_ = true;
    return true;
}

void StatusNotifierItem::Withdraw() {
    // Clears the flag and reads its old value in one step. Where Offer() failed, the paths may
    // belong to other objects of the program, and unregistering them would take those away.
    if (!std::exchange(offered_, false)) {
        return;
    }
    // The name goes before the objects behind it, so that hosts do not find it with nothing there.
    bus_.unregisterService(serviceName_);
    menu_.Withdraw(bus_);
    bus_.unregisterObject(kItemPath);
}

void StatusNotifierItem::TellWatcher() {
    QDBusMessage registration =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    // The name alone is enough: by the protocol, hosts look for the item at the path in kItemPath.
    registration << serviceName_;
    CallTellingFailure(bus_, registration, this, [this](const QString& why) {
        qCWarning(lcTray, "the StatusNotifierItem watcher refused the item %s: %s",
                  qUtf8Printable(serviceName_), qUtf8Printable(why));
        // offered_ stays true, so unless a receiver hides the item, a watcher that starts later is
        // told of it again.
        emit refused();
    });
}

// As Qt's icons do where the tray is such a host: through the notification server.
void StatusNotifierItem::ShowMessage(const QString& title, const QString& message) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QLatin1String(kApplicationId)}};
    constexpr int kServerDefaultTimeout = -1;
    // The types have to give Notify's signature, susssasa{sv}i. 0u asks for a new notification
    // instead of replacing one, and a plain 0 would go out as a signed int and not match.
    notify << kProgramName << 0u << QLatin1String(kApplicationId) << title << message
           << QStringList() << hints << kServerDefaultTimeout;
    CallTellingFailure(bus_, notify, this, [](const QString& why) {
        qCWarning(lcTray, "the notification server did not show the icon's message: %s",
                  qUtf8Printable(why));
    });
}

void StatusNotifierItem::Activate() {
    // A token serves one click: taking it out leaves an empty one, so a later click without a new
    // token does not send a used one.
    emit clicked(std::exchange(activationToken_, QString()));
}

// Kept until the next Activate(), so the host has to send it before the click it belongs to; a
// newer token replaces it.
void StatusNotifierItem::ProvideActivationToken(const QString& token) {
    activationToken_ = token;
}

void StatusNotifierItem::PopUpMenu(int x, int y) {
    // popup() returns at once, unlike exec(), so the host's call is answered without waiting for a
    // choice.
    menu_.Menu().popup(QPoint(x, y));
}

#include "status_notifier_item.moc"
