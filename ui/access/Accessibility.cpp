/*
 * Registers a factory that Qt asks for accessible interfaces; for a Panel it returns one that
 * takes its role from the panel and can hide the panel's children.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Panel.h"

namespace swapdemo {

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    // The role is read once, here, so a panel needs its role before its interface is first asked
    // for.
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, panel->accessibleRole()) {}

    // The three child queries test the same condition, so that count, access and index agree.
    int childCount() const override {
        return panel()->childrenAccessible() ? QAccessibleWidget::childCount() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        return panel()->childrenAccessible() ? QAccessibleWidget::child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return panel()->childrenAccessible() ? QAccessibleWidget::indexOfChild(child) : -1;
    }

private:
    const Panel* panel() const { return static_cast<const Panel*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<Panel*>(object)) return new PanelAccessible(panel);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(&accessibleFactory); }

}  // namespace swapdemo
