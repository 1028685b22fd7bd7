/*
 * Fills a drop-down list with the available paces, each entry carrying its milliseconds as data,
 * and hands every newly selected pace to a callback.
 */
#include "PaceChooser.h"

#include <QAction>

#include <algorithm>

#include "ObjectNames.h"
#include "Widgets.h"
#include "run/Demonstration.h"

namespace swapdemo {

PaceChooser::PaceChooser(QWidget* parent, std::function<void(int ms)> changed)
    : ChooserBox(parent) {
    setObjectName(names::paceChooser);
    nameForScreenReader(this, names::paceChooserLabel, QStringLiteral("Темп"));
    // Whole seconds lose the decimal: 2000 gives "2 с", 1500 gives "1,5 с".
    for (const int ms : paces)
        addItem(ms % 1000 == 0 ? QStringLiteral("%1 с").arg(ms / 1000)
                               : QStringLiteral("%1,%2 с").arg(ms / 1000).arg(ms % 1000 / 100),
                ms);
    setCurrentIndex(findData(defaultPace));
    // Connected after the default is selected, so construction itself reports no pace.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this, changed = std::move(changed)](int index) { changed(itemData(index).toInt()); });
}

void PaceChooser::takeCommands(QAction* faster, QAction* slower) {
    connect(faster, &QAction::triggered, this, &PaceChooser::faster);
    connect(slower, &QAction::triggered, this, &PaceChooser::slower);
}

// Counts later entries as slower, so paces must ascend; at the last entry nothing changes.
void PaceChooser::slower() { setCurrentIndex(std::min(currentIndex() + 1, count() - 1)); }

void PaceChooser::faster() { setCurrentIndex(std::max(currentIndex() - 1, 0)); }

}  // namespace swapdemo
