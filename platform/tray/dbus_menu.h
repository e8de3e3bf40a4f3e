#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

// A menu of the program's, offered on the session bus as com.canonical.dbusmenu at kPath, so that
// a StatusNotifierItem host draws it in its own panel: its entries with their texts, as they are
// shown or hidden, in the menu's direction. A choice made there triggers the entry. Flat menus of
// plain entries and separators.
class DBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT
    // Answers the host for the menu.
    friend class DBusMenuAdaptor;

public:
    static inline const QString kPath = QStringLiteral("/MenuBar");

    explicit DBusMenu(QMenu& menu);

    // Offers the menu on `bus`, or takes it back. False where the bus has another object at kPath.
    [[nodiscard]] bool Export(QDBusConnection& bus);
    void Withdraw(QDBusConnection& bus);

    QMenu& Menu() const { return menu_; }
    // Changes with every change of the entries, for the host to ask for the menu again.
    uint Revision() const { return revision_; }
    // The entry whose id is `id`, the menu itself being 0; nullptr for none.
    QAction* Entry(int id) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu& menu_;
    uint revision_ = 1;
    bool changePending_ = false;
};
