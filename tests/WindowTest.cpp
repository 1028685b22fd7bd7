#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Application.h"
#include "Panel.h"
#include "ProgramText.h"
#include "WindowRig.h"

using namespace swapdemo;

namespace {}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void init() {
        program = std::make_unique<Program>();
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    }
    void cleanup() { program.reset(); }

    void layout() {
        TForm1& form = program->Form1;
        QCOMPARE(form.size(), QSize(882, 541));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.windowTitle(), QString("Линейный алгоритм. Перемена местами двух значений."));
        QCOMPARE(form.font().family(), QString("Tahoma"));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(QApplication::applicationVersion(), QString("1.0.0.0"));
        QVERIFY(!QApplication::windowIcon().isNull());

        auto* tabs = form.findChild<QTabWidget*>("PageControl1");
        QVERIFY(tabs);
        QCOMPARE(tabs->geometry(), form.rect());
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Демонстрация"));
        QCOMPARE(tabs->tabText(1), QString("Скопировать текст программы"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(form.findChild<QWidget*>("TabSheet1")->size(), QSize(874, 513));

        const struct {
            const char* name;
            const char* parent;
            QRect geometry;
            QString text;
        } controls[] = {
            {"Panel7", "TabSheet1", {0, 0, 874, 27}, {}},
            {"Label4", "Panel7", {1, 1, 872, 25}, "Задание: обменять значения двух переменных."},
            {"Panel6", "TabSheet1", {0, 471, 874, 42}, {}},
            {"bbStart", "Panel6", {0, 1, 81, 40}, "Start"},
            {"bbNext", "Panel6", {81, 1, 75, 40}, "Next"},
            {"bbStop", "Panel6", {156, 1, 75, 40}, "Stop"},
            {"bbAuto", "Panel6", {249, 1, 81, 40}, "Auto"},
            {"bbPauseAuto", "Panel6", {330, 1, 81, 40}, "Pause"},
            {"Label9", "Panel6", {691, 25, 180, 13}, {}},
            {"Panel8", "TabSheet1", {0, 27, 448, 444}, {}},
            {"NPanel", "Panel8", {1, 1, 30, 442}, {}},
            {"Panel1", "Panel8", {31, 1, 15, 442}, {}},
            {"CodePanel", "Panel8", {46, 1, 401, 442}, {}},
            {"Panel2", "TabSheet1", {448, 27, 426, 444}, {}},
            {"z_x", "Panel2", {6, 71, 134, 81}, "?!"},
            {"z_y", "Panel2", {146, 71, 134, 81}, "?!"},
            {"z_t", "Panel2", {286, 72, 134, 81}, "?!"},
            {"Panel5", "Panel2", {1, 177, 424, 266}, {}},
        };
        for (const auto& control : controls) {
            auto* widget = form.findChild<QWidget*>(control.name);
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->parentWidget()->objectName(), QString(control.parent));
            QCOMPARE(widget->geometry(), control.geometry);
            if (auto* label = qobject_cast<QLabel*>(widget); label && !control.text.isNull())
                QCOMPARE(label->text(), control.text);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(button->text(), control.text);
                QCOMPARE(button->iconSize(), QSize(24, 24));
                // Drawn at the screen's own resolution, so sharp at any scale.
                const qreal ratio = button->devicePixelRatioF();
                QCOMPARE(button->icon().pixmap(QSize(24, 24), ratio).size(),
                         (QSizeF(24, 24) * ratio).toSize());
                QVERIFY(button->toolTip().isEmpty());
            }
            if (auto* panel = qobject_cast<Panel*>(widget); panel && !control.text.isNull())
                QCOMPARE(panel->caption(), control.text);
        }

        const struct {
            const char* name;
            QString family;
            int pixelSize;
            bool bold;
        } fonts[] = {
            {"Label4", "Tahoma", 11, false},      {"Label9", "Tahoma", 11, false},
            {"Label3", "Tahoma", 19, false},      {"Label8", "Tahoma", 19, false},
            {"Label2", "Tahoma", 24, true},       {"Label1", "Tahoma", 24, true},
            {"Label5", "Tahoma", 24, true},       {"z_x", "Tahoma", 40, true},
            {"z_y", "Tahoma", 40, true},          {"z_t", "Tahoma", 40, true},
            {"mOut", "Courier New", 27, true},    {"Memo1", "Tahoma", 24, false},
            {"ACodeString0", "Tahoma", 24, true}, {"NumberLabel0", "Tahoma", 24, true},
        };
        for (const auto& f : fonts) {
            auto* widget = form.findChild<QWidget*>(f.name);
            QVERIFY2(widget, f.name);
            QCOMPARE(widget->font().family(), f.family);
            QCOMPARE(widget->font().pixelSize(), f.pixelSize);
            QCOMPARE(widget->font().bold(), f.bold);
        }
        QCOMPARE(QFontInfo(form.findChild<QWidget*>("z_x")->font()).family(), QString("Tahoma"));

        for (const char* name : {"Label3", "Label8", "Label2", "Label1", "Label5"}) {
            auto* label = form.findChild<QLabel*>(name);
            QVERIFY2(!label->isEnabled(), name);
            QCOMPARE(label->parentWidget()->objectName(),
                     QString(name == QByteArray("Label8") ? "Panel5" : "Panel2"));
        }
        QCOMPARE(form.findChild<QLabel*>("Label3")->text(), QString("Память:"));
        QCOMPARE(form.findChild<QLabel*>("Label8")->text(), QString("Экран:"));
        QCOMPARE(form.findChild<QLabel*>("Label3")->geometry().topLeft(), QPoint(4, 2));
        QCOMPARE(form.findChild<QLabel*>("Label2")->pos(), QPoint(6, 37));
        QCOMPARE(form.findChild<QLabel*>("Label1")->pos(), QPoint(146, 37));
        QCOMPARE(form.findChild<QLabel*>("Label5")->pos(), QPoint(286, 37));

        for (const char* name : {"NPanel", "Panel1", "CodePanel"})
            QCOMPARE(form.findChild<Panel*>(name)->color(), std::optional<QColor>(Qt::white));
        for (const char* name : {"z_x", "z_y", "z_t"})
            QCOMPARE(form.findChild<Panel*>(name)->captionColor(), Rgb(0x800000));
        for (const char* name : {"Label3", "Label8"})
            QCOMPARE(form.findChild<QLabel*>(name)->palette().color(QPalette::WindowText),
                     Rgb(0xC0C0C0));

        auto* mOut = form.findChild<QPlainTextEdit*>("mOut");
        const QRect label8 = form.findChild<QLabel*>("Label8")->geometry();
        QCOMPARE(mOut->geometry(), QRect(0, label8.bottom() + 2, 424, 266 - label8.bottom() - 2));
        QVERIFY(mOut->isReadOnly());
        QVERIFY(mOut->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(mOut->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(mOut->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(mOut->palette().color(QPalette::Base), Rgb(0xFFFBF0));
    }

    void startUpState() {
        TForm1& form = program->Form1;
        for (int i = 0; i < 11; ++i) {
            auto* code = form.findChild<QLabel*>(QString("ACodeString%1").arg(i));
            auto* number = form.findChild<QLabel*>(QString("NumberLabel%1").arg(i));
            QVERIFY(code && number);
            QCOMPARE(code->text(), QString::fromUtf8(ProgramText[size_t(i)].data(),
                                                     qsizetype(ProgramText[size_t(i)].size())));
            QCOMPARE(number->text(), QString::number(i + 1));
            QCOMPARE(code->palette().color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(number->palette().color(QPalette::WindowText), Rgb(0xE9E9E9));
            QCOMPARE(number->alignment() & Qt::AlignRight, Qt::AlignRight);
            QCOMPARE(code->y(), number->y());
            QCOMPARE(code->height(), code->fontMetrics().height());
            if (i > 0) {
                auto* above = form.findChild<QLabel*>(QString("ACodeString%1").arg(i - 1));
                QCOMPARE(code->y(), above->y() + above->height());
            }
        }
        QCOMPARE(form.findChild<QLabel*>("ACodeString0")->y(), 0);
        QVERIFY(!form.findChild<QLabel*>("ACodeString11"));
        VerifyMirror(program->Form1);
        const bool enabled[] = {true, false, false, true, false};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(form.findChild<QPushButton*>(ButtonNames[i])->isEnabled(), enabled[i]);
        QVERIFY(!form.findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(form.findChild<QTimer*>("Timer1")->interval(), 1000);

        auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
        QStringList lines;
        for (const std::string_view line : ProgramText)
            lines << QString::fromUtf8(line.data(), qsizetype(line.size()));
        QCOMPARE(memo->toPlainText(), lines.join('\n'));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        memo->setFocus();
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), lines.join('\n'));
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(memo->textCursor().selectedText().size(), lines.join('\n').size());
    }

    // A whole automatic run on the real timer, the real dialog answered by a learner.
    void automaticRun() {
        Learner learner("5", "7");
        TForm1& form = program->Form1;
        QTest::mouseClick(form.findChild<QPushButton*>("bbAuto"), Qt::LeftButton);
        VerifyMirror(program->Form1);
        QCOMPARE(form.Core().NextStep, 1);
        int lastStep = 0;
        QStringList lines;
        while (!lines.contains("Программа закончена...")) {
            QTRY_VERIFY_WITH_TIMEOUT(form.Core().NextStep != lastStep, 2500);
            lastStep = form.Core().NextStep;
            VerifyMirror(program->Form1);
            lines = form.findChild<QPlainTextEdit*>("mOut")->toPlainText().split('\n');
            if (lastStep == 70) QCOMPARE(lines.last(), QString("Новые x и y: 7 5"));
            if (lastStep == 0) break;
        }
        QCOMPARE(learner.answered, 1);
        QCOMPARE(form.findChild<QPlainTextEdit*>("mOut")->toPlainText(),
                 QString("Введите x и y: 5 7\nНовые x и y: 7 5\nПрограмма закончена..."));
        QVERIFY(!form.findChild<QTimer*>("Timer1")->isActive());
    }

    void pauseAndStop() {
        Learner learner("-3", "12");
        TForm1& form = program->Form1;
        const auto click = [&](const char* name) {
            auto* button = form.findChild<QPushButton*>(name);
            QVERIFY2(button->isEnabled(), name);
            QTest::mouseClick(button, Qt::LeftButton);
            VerifyMirror(program->Form1);
        };
        click("bbStart");
        click("bbNext");
        QCOMPARE(learner.answered, 1);
        click("bbPauseAuto");  // to Running: the next step follows a second later
        QVERIFY(!form.findChild<QPushButton*>("bbNext")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(form.Core().NextStep, 20, 2000);
        VerifyMirror(program->Form1);
        click("bbPauseAuto");  // back to Stepping
        QTest::qWait(1300);
        QCOMPARE(form.Core().NextStep, 20);
        click("bbNext");  // x := y, line 8
        QCOMPARE(form.Core().State().HighlightedLine(), 8);
        click("bbStop");
        QCOMPARE(form.findChild<QPlainTextEdit*>("mOut")->toPlainText(),
                 QString("Введите x и y: -3 12\nПрограмма закончена..."));
        QCOMPARE(form.findChild<Panel*>("z_x")->caption(), QString("?!"));
    }

    void closingMidRunEndsQuietly() {
        Learner learner("1", "2");
        TForm1& form = program->Form1;
        QTest::mouseClick(form.findChild<QPushButton*>("bbAuto"), Qt::LeftButton);
        QVERIFY(form.close());
        QTest::qWait(1500);
        QCOMPARE(learner.answered, 0);
        QCOMPARE(form.Core().NextStep, 1);
        QVERIFY(!program->FormInputXY.isVisible());
    }

private:
    std::unique_ptr<Program> program;
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
