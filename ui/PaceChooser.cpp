/*
 * Fills a list with the paces, each entry carrying its milliseconds as data, and reports a new
 * choice through the changed callback.
 */
#include "PaceChooser.h"

#include <QKeyEvent>

#include "Demonstration.h"
#include "ObjectNames.h"
#include "Widgets.h"

namespace swapdemo {

PaceChooser::PaceChooser(QWidget* parent, std::function<void(int ms)> changed)
    : ChooserBox(parent) {
    setObjectName(names::paceChooser);
    nameForScreenReader(this, names::paceChooserLabel, QStringLiteral("Темп"));
    setToolTip(
        QStringLiteral("Темп автоматического выполнения: время между операторами — "
                       "Ctrl+Down медленнее, Ctrl+Up быстрее"));
    // Whole seconds show no fraction: 1000 gives "1 с", while 500 gives 0 and 500 / 100 = 5, so
    // "0,5 с".
    for (const int ms : paces)
        addItem(ms % 1000 == 0 ? QStringLiteral("%1 с").arg(ms / 1000)
                               : QStringLiteral("%1,%2 с").arg(ms / 1000).arg(ms % 1000 / 100),
                ms);
    // Set before the connection, so the default is not reported as a change.
    setCurrentIndex(findData(defaultPace));
    connect(this, &QComboBox::currentIndexChanged, this,
            [this, changed = std::move(changed)](int index) { changed(itemData(index).toInt()); });
}

bool PaceChooser::handleKey(const QKeyEvent& event) {
    // At either end of the list the index stays put and nothing is reported, yet the key still
    // counts as handled.
    if (event.modifiers() != Qt::ControlModifier) return false;
    if (event.key() == Qt::Key_Down)
        setCurrentIndex(std::min(currentIndex() + 1, count() - 1));
    else if (event.key() == Qt::Key_Up)
        setCurrentIndex(std::max(currentIndex() - 1, 0));
    else
        return false;
    return true;
}

}  // namespace swapdemo
