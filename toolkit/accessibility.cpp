/*
 * Gives screen readers the program's own account of its windows, links and text boxes. A factory
 * registered with Qt picks an interface by class name, and each interface defined here reads its
 * widget at the time of the query, so no copy has to be kept in step. An opening alert takes
 * another path: it is pushed to the screen reader as an event.
 */
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "toolkit/form_window.h"
#include "toolkit/link_label.h"
#include "toolkit/text_box_interface.h"

namespace {

// A program window in the role its design gives it, read when asked: the interface may be made
// before the design is applied.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        const QVariant role = widget()->property(kAccessibleRoleProperty);
        // The property carries the role as an int; a window without it reports the plain Window
        // role.
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Window;
    }
};

// A link: its address, and a press action that opens it as a click does.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text type) const override {
        const QString text = QAccessibleWidget::text(type);
        // The address only fills an empty value or description; text the widget already supplies
        // wins, and an empty name stays empty.
        if (text.isEmpty() && (type == QAccessible::Value || type == QAccessible::Description)) {
            return Link()->Address();
        }
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Link()->Activate();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

// Qt asks with the object's own class name first, then its base classes, so the casts fit the name
// and a QLineEdit subclass gets the text box interface too. Returning nullptr leaves the class to
// Qt's other factories.
QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
    if (className == u"QLineEdit") {
        return NewTextBoxInterface(static_cast<QLineEdit*>(object));
    }
    if (className == u"FormWindow") {
        return new WindowInterface(static_cast<FormWindow*>(object));
    }
    if (className == u"LinkLabel") {
        return new LinkInterface(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceAlert(QWidget& window) {
    QAccessibleEvent opened(&window, QAccessible::Alert);
    QAccessible::updateAccessibility(&opened);
}
