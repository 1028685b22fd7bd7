#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "Application.h"
#include "Panel.h"
#include "WindowRig.h"

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareApplication();
        // What a screen reader's arrival does: the platform's accessibility becomes active.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }

    void init() {
        program = std::make_unique<Program>();
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    }
    void cleanup() { program.reset(); }

    void accessibility() {
        static QList<std::pair<QObject*, QAccessible::Event>> events;
        events.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            events.append({event->object(), event->type()});
        });
        QVERIFY(QAccessible::isActive());
        Learner learner("5", "7");
        TForm1& form = program->Form1;
        QTest::mouseClick(form.findChild<QPushButton*>("bbStart"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>("bbNext"), Qt::LeftButton);
        QAccessible::installUpdateHandler(nullptr);

        auto* codePanel = form.findChild<Panel*>("CodePanel");
        auto* mOut = form.findChild<QPlainTextEdit*>("mOut");
        const auto sent = [](QObject* object, QAccessible::Event type) {
            return events.contains(std::pair<QObject*, QAccessible::Event>(object, type));
        };
        QVERIFY(sent(codePanel, QAccessible::ValueChanged));
        QVERIFY(sent(form.findChild<Panel*>("z_x"), QAccessible::ValueChanged));
        QVERIFY(sent(form.findChild<Panel*>("z_x"), QAccessible::DescriptionChanged));
        QVERIFY(std::any_of(events.begin(), events.end(), [&](const auto& e) {
            return e.first == mOut &&
                   (e.second == QAccessible::TextInserted || e.second == QAccessible::TextUpdated);
        }));

        const struct {
            const char* name;
            QString accessibleName, value, description;
        } cells[] = {
            {"z_x", "X", "5", "записана"}, {"z_y", "Y", "7", "записана"}, {"z_t", "T", "?!", ""}};
        for (const auto& cell : cells) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(form.findChild<Panel*>(cell.name));
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), cell.accessibleName);
            QCOMPARE(face->text(QAccessible::Value), cell.value);
            QCOMPARE(face->text(QAccessible::Description), cell.description);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(codePanel)->text(QAccessible::Value),
                 QString("6: readln(x, y);"));
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(mOut);
        QVERIFY(screen->textInterface());
        QCOMPARE(screen->textInterface()->text(0, screen->textInterface()->characterCount()),
                 QString("Введите x и y: 5 7"));
    }

private:
    std::unique_ptr<Program> program;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
