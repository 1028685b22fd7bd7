/*
 * Turns a learner's steps into mouse and key events sent through QTest, so the window's own
 * handlers respond to them. A press clicks a button, then settle keeps the event loop turning
 * until the demonstration stops waiting. A DialogAnswerer has to exist before the press that opens
 * the dialog, since it acts on the dialog's show event and fills the boxes from the event loop.
 */
#include "Learner.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "InputDialog.h"
#include "MainWindow.h"
#include "ObjectNames.h"

namespace swapdemo::testkit {

std::unique_ptr<MainWindow> openMainWindow() {
    // Static, so later windows in this process share the folder; the paths are set before the
    // window is built, so settings it opens already go there.
    static const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

QPushButton* button(const MainWindow& window, Button which) {
    return find<QPushButton>(window, names::button(which));
}

bool press(MainWindow& window, Button which) {
    QTest::mouseClick(button(window, which), Qt::LeftButton);
    return settle(window);
}

bool settle(const MainWindow& window) {
    // The deadline only bounds a hang.
    return QTest::qWaitFor([&window] { return !window.demonstration().isWaiting(); }, 20000);
}

InputDialog* inputDialog(MainWindow& window) { return &window.inputDialog(); }

// For "5я", the 5 goes as a key click and the я as an unknown key carrying its text.
void typeText(QWidget* widget, const QString& text) {
    // QTest's own typing knows Latin-1 keys only.
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void whenModal(std::function<void(QWidget&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped before the action, which may turn the event loop itself and would otherwise be
        // started again by the next tick.
        poll->stop();
        poll->deleteLater();
        action(*modal);
    });
    poll->start();
}

void typeAndConfirm(InputDialog& dialog, const QStringList& numbers) {
    for (qsizetype row = 0; row < numbers.size(); ++row)
        typeText(find<QLineEdit>(dialog, names::inputBox(std::size_t(row))), numbers[row]);
    QTest::mouseClick(find<QPushButton>(dialog, names::okButton), Qt::LeftButton);
}

DialogAnswerer::DialogAnswerer(MainWindow& window, Answer answer)
    : dialog_(*inputDialog(window)), answer_(std::move(answer)) {
    dialog_.installEventFilter(this);
}

DialogAnswerer::DialogAnswerer(MainWindow& window, const QStringList& numbers)
    : DialogAnswerer(window, [numbers](InputDialog& dialog) { typeAndConfirm(dialog, numbers); }) {}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event) {
    // With this as the timer's context, a pending answer is dropped if the answerer is destroyed
    // first.
    if (event->type() == QEvent::Show) {
        // The show is still going on; answer from the dialog's own event loop.
        QTimer::singleShot(0, this, [this] {
            ++answered_;
            answer_(dialog_);
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace swapdemo::testkit
