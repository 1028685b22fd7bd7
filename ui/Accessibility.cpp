/*
 * Gives screen readers their view of panels and listing lines. Once the factory is installed, Qt
 * calls it when an object's accessible interface is first asked for, and it picks the wrapper by
 * the object's type. The wrappers keep no copy of the widget's state: names, selection and
 * children are read from the widget at each query.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ListingLine.h"
#include "Panel.h"

namespace swapdemo {

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, panel->accessibleRole()) {}

    // Count, child and index must agree: a panel that hides its children answers 0, nullptr and
    // -1, so a reader sees it as a single leaf.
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

// The line's number and text, so that the list reads whole without the number column.
class ListingLineAccessible : public QAccessibleWidget {
public:
    explicit ListingLineAccessible(ListingLine* line)
        : QAccessibleWidget(line, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return QStringLiteral("%1: %2").arg(line()->lineNumber()).arg(line()->text().trimmed());
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = line()->isCurrent();
        return state;
    }

private:
    const ListingLine* line() const { return static_cast<const ListingLine*>(widget()); }
};

// Qt owns the interface returned; nullptr leaves other widgets to Qt's own factories.
QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<Panel*>(object)) return new PanelAccessible(panel);
    if (auto* line = qobject_cast<ListingLine*>(object)) return new ListingLineAccessible(line);
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(&accessibleFactory); }

}  // namespace swapdemo
