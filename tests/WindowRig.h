/*
 * Checks a TForm1 window against the core it shows. A polling object fills in the input dialog,
 * and the mirror check compares the code labels, cells, output box, buttons and timer with the
 * core's state. Widgets are looked up by object name, so the names written here must match those
 * the forms set.
 */
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QLabel>
#include <QPlainTextEdit>

#include "InputXY.h"
#include "Panel.h"
#include "Unit1.h"

inline QColor Rgb(unsigned rgb) { return QColor::fromRgb(rgb); }

inline const char* const ButtonNames[] = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};

// Answers the input dialog whenever it appears, as a learner would.
class Learner : public QObject {
public:
    explicit Learner(QString x, QString y) : x_(std::move(x)), y_(std::move(y)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<TFormInputXY*>(QApplication::activeModalWidget());
            // A tick that finds no modal window, or one of another type, gets null from the cast
            // and does nothing, so the timer can run for the object's whole life.
            if (!dialog) return;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), x_);
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit2"), y_);
            QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            ++answered;
        });
        poll_.start(20);
    }
    int answered = 0;

private:
    QString x_, y_;
    QTimer poll_;
};

// Every widget shows exactly what the core's state says.
inline void VerifyMirror(const TForm1& form) {
    const swapdemo::DemoState& state = form.Core().State();
    for (int line = 1; line <= 11; ++line) {
        auto* code = form.findChild<QLabel*>(QString("ACodeString%1").arg(line - 1));
        const QColor expected = line == state.HighlightedLine() ? Rgb(0xFFFF00) : QColor(Qt::white);
        QCOMPARE(code->palette().color(QPalette::Window), expected);
    }
    const char* cellNames[] = {"z_x", "z_y", "z_t"};
    for (const swapdemo::Cell cell : swapdemo::AllCells) {
        auto* panel = form.findChild<Panel*>(cellNames[int(cell)]);
        QCOMPARE(panel->caption(), QString::fromStdString(state.CellAt(cell).text));
        QColor expected = form.palette().color(QPalette::ToolTipBase);
        if (state.CellAt(cell).mark == swapdemo::Mark::Read) expected = Rgb(0xFFC280);
        if (state.CellAt(cell).mark == swapdemo::Mark::Written) expected = Rgb(0xFFFF00);
        QCOMPARE(panel->color(), std::optional<QColor>(expected));
    }
    QStringList lines;
    for (const std::string& line : state.Screen()) lines << QString::fromStdString(line);
    QCOMPARE(form.findChild<QPlainTextEdit*>("mOut")->toPlainText(), lines.join('\n'));
    // The same index picks the name and the Button value, so ButtonNames has to keep the enum's
    // order.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.findChild<QPushButton*>(ButtonNames[i])->isEnabled(),
                 state.Enabled(static_cast<swapdemo::Button>(i)));
    QCOMPARE(form.findChild<QTimer*>("Timer1")->isActive(), form.Core().Auto);
}
