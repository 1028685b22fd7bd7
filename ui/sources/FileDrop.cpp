/*
 * Turns a local file dragged onto the window into a call of ProgramSource::open, taking it only
 * while the demonstration is idle and only after the drop event has been answered.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "ProgramSource.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// The first local file a drag carries.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

// The window is the parent, so the filter goes with it; the demonstration and the source are held
// by reference and must outlive the filter's use of them.
FileDrop::FileDrop(QWidget& window, const Demonstration& demonstration, ProgramSource& source)
    : QObject(&window), demonstration_(demonstration), source_(source) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // A drag-enter event derives from the drag-move event, so one cast serves both.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (demonstration_.isIdle() && !droppedFile(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            // Asked again here, since a run may have begun after the last drag event was accepted.
            if (path.isEmpty() || !demonstration_.isIdle()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // Opened once the drop is over, so that the file manager is not held meanwhile.
            QTimer::singleShot(0, this, [this, path] { source_.open(path); });
            return true;
        }
        default:
            return false;
    }
}

}  // namespace swapdemo
