#include "SideWindow.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Projector.h"
#include "Settings.h"

namespace swapdemo {

namespace {

// How many moves by the window system are undone in a row.
constexpr int mostCorrections = 3;
// How long a window just shown waits for the window system to frame it, in looks a while apart;
// a platform without frames never does.
constexpr int frameTries = 40;
constexpr int frameWaitMs = 50;
// The smallest a teacher can make one, where it is placed larger.
constexpr QSize smallest{200, 120};

// Every side window of the program, open or not.
std::vector<QWidget*>& sideWindows() {
    static std::vector<QWidget*> all;
    return all;
}

QString placeKey(const QString& name) { return QStringLiteral("sideWindows/") + name; }

}  // namespace

SideWindow::SideWindow(QWidget& window, QWidget& main, QWidget& spare, Projector& projector,
                       QString name, std::function<QSize()> wish)
    : QObject(&window),
      window_(window),
      main_(main),
      spare_(spare),
      projector_(projector),
      name_(std::move(name)),
      wish_(std::move(wish)) {
    window_.setAttribute(Qt::WA_ShowWithoutActivating);
    if (const QRect kept = programSettings()->value(placeKey(name_)).toRect(); kept.isValid())
        kept_ = PixelRect{kept.left(), kept.top(), kept.width(), kept.height()};
    sideWindows().push_back(&window_);
    window_.installEventFilter(this);
    main_.installEventFilter(this);
    spare_.installEventFilter(this);
    connect(&projector_, &Projector::changed, this, [this] {
        if (!kept_) placeSoon();
    });
}

SideWindow::~SideWindow() { std::erase(sideWindows(), &window_); }

bool SideWindow::isOpen() const { return window_.isVisible(); }

void SideWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    if (open) {
        corrections_ = 0;
        asked_ = wish_();
        place();
    }
    window_.setVisible(open);
    if (open)
        awaitFrame(0);
    else
        main_.activateWindow();
}

void SideWindow::awaitFrame(int tries) {
    bool told = false;
    const QMargins frame = projector_.frameOf(window_, &told);
    if (!isOpen() || tries >= frameTries) return;
    if (told && frame != guessed_) place();
    if (told) return;
    QTimer::singleShot(frameWaitMs, this, [this, tries] { awaitFrame(tries + 1); });
}

void SideWindow::contentChanged() {
    asked_ = wish_();
    if (isOpen() && !kept_) placeSoon();
}

void SideWindow::place() {
    // As small as its place is, and no smaller than a teacher can still use where it is larger.
    window_.setMinimumSize(0, 0);
    guessed_ = projector_.frameOf(window_);
    placed_ = projector_.placeBeside(window_, asked_, spare_, sideWindows(), kept_);
    window_.setMinimumSize(smallest.boundedTo(window_.size()));
}

void SideWindow::placeSoon(bool correction) {
    if (!correction)
        corrections_ = 0;
    else if (++corrections_ > mostCorrections)
        return;
    if (placing_) return;
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        if (isOpen()) place();
    });
}

bool SideWindow::movedElsewhere() const {
    const QRect now = window_.geometry();
    return std::abs(now.left() - placed_.left()) > 1 || std::abs(now.top() - placed_.top()) > 1 ||
           std::abs(now.width() - placed_.width()) > 1 ||
           std::abs(now.height() - placed_.height()) > 1;
}

void SideWindow::keepPlace() {
    const std::optional<PixelRect> frame = projector_.nativeFrame(window_);
    if (!frame) return;
    kept_ = frame;
    placed_ = window_.geometry();
    programSettings()->setValue(placeKey(name_),
                                QRect(frame->left, frame->top, frame->width, frame->height));
}

bool SideWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched != &window_) {
        if (moved && !kept_) placeSoon();
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            // Framed now: placed again with the frame the window system gave it.
            placeSoon();
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            if (!event->spontaneous() || !isOpen() || !movedElsewhere()) return false;
            // The teacher's hand moves a window it has made active, by its title bar or its
            // frame, the pointer on it; the window system keeps a window on the screen its own
            // way without: put it back where it belongs.
            if (window_.isActiveWindow() &&
                window_.frameGeometry().adjusted(-8, -8, 8, 8).contains(QCursor::pos()))
                keepPlace();
            else
                placeSoon(true);
            return false;
        case QEvent::Close:
            emit closeAsked();
            return true;
        default:
            return false;
    }
}

}  // namespace swapdemo
