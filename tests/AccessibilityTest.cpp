/*
 * Runs one widget-level scenario with accessibility switched on and checks both halves of what
 * assistive technology receives. Clicks on Start and Next produce events that a handler records,
 * and afterwards the interfaces of the cells, the code column and the screen are queried for their
 * texts. Activation happens once for the whole class, through Qt's private platform integration,
 * while the window is created anew around each test.
 */
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "Application.h"
#include "WindowChecks.h"

using namespace swapdemo;
using testkit::find;

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareApplication();
        // What a screen reader's arrival does: the platform's accessibility becomes active.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }

    // The doubled parentheses keep the assignment one macro argument; its result is then tested,
    // so a null window fails the test here.
    void init() { QVERIFY((window = testkit::openMainWindow())); }
    void cleanup() { window.reset(); }

    void accessibility() {
        // Static because the handler is a plain function pointer, so its lambda cannot capture a
        // local. The list outlives the call and is therefore cleared first.
        static QList<std::pair<QObject*, QAccessible::Event>> events;
        events.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            events.append({event->object(), event->type()});
        });
        QVERIFY(QAccessible::isActive());
        // The answers 5 and 7 reappear below as the values of X and Y and as the echo on the
        // screen.
        testkit::DialogAnswerer learner(*window, "5", "7");
        QTest::mouseClick(testkit::button(*window, Button::Start), Qt::LeftButton);
        QTest::mouseClick(testkit::button(*window, Button::Next), Qt::LeftButton);
        QAccessible::installUpdateHandler(nullptr);

        auto* codePanel = find<Panel>(*window, names::codeColumn);
        auto* screen = find<QPlainTextEdit>(*window, names::screen);
        const auto sent = [](QObject* object, QAccessible::Event type) {
            return events.contains(std::pair<QObject*, QAccessible::Event>(object, type));
        };
        QVERIFY(sent(codePanel, QAccessible::ValueChanged));
        QVERIFY(sent(find<Panel>(*window, names::cell(Cell::X)), QAccessible::ValueChanged));
        QVERIFY(sent(find<Panel>(*window, names::cell(Cell::X)), QAccessible::DescriptionChanged));
        // Either event is accepted, since both report new text on the screen.
        QVERIFY(std::any_of(events.begin(), events.end(), [&](const auto& e) {
            return e.first == screen &&
                   (e.second == QAccessible::TextInserted || e.second == QAccessible::TextUpdated);
        }));

        // X and Y were filled by the read; T has not been assigned, hence its "?!" and empty
        // description.
        const struct {
            const char* name;
            QString accessibleName, value, description;
        } cells[] = {{names::cell(Cell::X), "X", "5", "записана"},
                     {names::cell(Cell::Y), "Y", "7", "записана"},
                     {names::cell(Cell::T), "T", "?!", ""}};
        for (const auto& cell : cells) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(find<Panel>(*window, cell.name));
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), cell.accessibleName);
            QCOMPARE(face->text(QAccessible::Value), cell.value);
            QCOMPARE(face->text(QAccessible::Description), cell.description);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(codePanel)->text(QAccessible::Value),
                 QString("6: readln(x, y);"));
        QAccessibleInterface* screenFace = QAccessible::queryAccessibleInterface(screen);
        QVERIFY(screenFace->textInterface());
        // The end offset is exclusive, so 0 to characterCount covers the whole text.
        QCOMPARE(
            screenFace->textInterface()->text(0, screenFace->textInterface()->characterCount()),
            QString("Введите x и y: 5 7"));
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
