// Follows and drives a whole run of the real program as a screen reader does: over the desktop's
// accessibility bus (AT-SPI), through the client library screen readers use. Presses the
// buttons through their actions, types the two numbers as key presses, and checks what a reader
// gets: the cells, the current line of the listing, the screen, the buttons and the events.
// Runs inside its own X server and session bus (accessibility-bus-test.sh).
// Usage: AccessibilityBusTest PROGRAM

#include <atspi/atspi.h>
#include <gio/gio.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(bool condition, const std::string& what) {
    std::printf("%s %s\n", condition ? "ok  " : "FAIL", what.c_str());
    if (!condition) ++failures;
}

void checkEqual(const std::string& actual, const std::string& expected, const std::string& what) {
    check(actual == expected, what + ": \"" + actual + "\"" +
                                  (actual == expected ? "" : ", expected \"" + expected + "\""));
}

// An AT-SPI object, released when it goes out of scope.
using Object = std::shared_ptr<AtspiAccessible>;
Object own(AtspiAccessible* object) {
    return Object(object, [](AtspiAccessible* o) {
        if (o != nullptr) g_object_unref(o);
    });
}

std::string take(gchar* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

std::string nameOf(const Object& object) {
    return take(atspi_accessible_get_name(object.get(), nullptr));
}

AtspiRole roleOf(const Object& object) { return atspi_accessible_get_role(object.get(), nullptr); }

bool hasState(const Object& object, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object.get());
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

std::vector<Object> childrenOf(const Object& object) {
    std::vector<Object> children;
    const gint count = atspi_accessible_get_child_count(object.get(), nullptr);
    for (gint i = 0; i < count; ++i)
        children.push_back(own(atspi_accessible_get_child_at_index(object.get(), i, nullptr)));
    return children;
}

// The first object below root, depth first, that matches.
Object findObject(const Object& root, const std::function<bool(const Object&)>& matches) {
    for (const Object& child : childrenOf(root)) {
        if (!child) continue;
        if (matches(child)) return child;
        if (Object found = findObject(child, matches)) return found;
    }
    return nullptr;
}

Object byRoleAndName(const Object& root, AtspiRole role, const std::string& name) {
    return findObject(root,
                      [&](const Object& o) { return roleOf(o) == role && nameOf(o) == name; });
}

Object byRoleAndPrefix(const Object& root, AtspiRole role, const std::string& prefix) {
    return findObject(root, [&](const Object& o) {
        return roleOf(o) == role && nameOf(o).rfind(prefix, 0) == 0;
    });
}

// Lets the bus deliver what it has until done() holds or the time is up; the time only bounds a
// hang, generous for a loaded machine.
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (done()) return true;
        g_usleep(20000);
    }
    return done();
}

// The events a reader hears: the type, the source, and the new name a name change carries.
struct Event {
    std::string type;
    Object source;
    std::string newName;
};
std::vector<Event> events;

// No call on the bus from here: libatspi delivers events inside its own waits for a reply, and
// a call made there loses the string of the one it interrupted.
void onEvent(AtspiEvent* event, void*) {
    Event heard{event->type, nullptr, {}};
    if (event->source != nullptr)
        heard.source = own(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
    if (heard.type == "object:property-change:accessible-name" &&
        G_VALUE_HOLDS_STRING(&event->any_data)) {
        const char* name = g_value_get_string(&event->any_data);
        if (name != nullptr) heard.newName = name;
    }
    events.push_back(std::move(heard));
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// Names are read after the events, outside libatspi's waits; a name change is matched by the
// name it carried.
bool heard(const std::string& type, const std::string& namePrefix) {
    for (const Event& event : events) {
        if (event.type != type) continue;
        const std::string name = !event.newName.empty() ? event.newName
                                 : event.source         ? nameOf(event.source)
                                                        : "";
        if (name.rfind(namePrefix, 0) == 0) return true;
    }
    return false;
}

void press(const Object& button) {
    AtspiAction* action = atspi_accessible_get_action_iface(button.get());
    check(action != nullptr && atspi_action_do_action(action, 0, nullptr),
          "press " + nameOf(button) + " through its action");
    if (action != nullptr) g_object_unref(action);
}

void typeText(const std::string& text) {
    atspi_generate_keyboard_event(0, text.c_str(), ATSPI_KEY_STRING, nullptr);
}

void typeTab() {
    constexpr glong tabKeysym = 0xff09;
    atspi_generate_keyboard_event(tabKeysym, nullptr, ATSPI_KEY_SYM, nullptr);
}

// Ctrl with a letter, Control held as a modifier while the letter goes.
void typeControl(char letter) {
    constexpr glong controlMask = 1 << 2;
    atspi_generate_keyboard_event(controlMask, nullptr, ATSPI_KEY_LOCKMODIFIERS, nullptr);
    atspi_generate_keyboard_event(glong(letter), nullptr, ATSPI_KEY_SYM, nullptr);
    atspi_generate_keyboard_event(controlMask, nullptr, ATSPI_KEY_UNLOCKMODIFIERS, nullptr);
}

void typeDown() {
    constexpr glong downKeysym = 0xff54;
    atspi_generate_keyboard_event(downKeysym, nullptr, ATSPI_KEY_SYM, nullptr);
}

void typeReturn() {
    constexpr glong returnKeysym = 0xff0d;
    atspi_generate_keyboard_event(returnKeysym, nullptr, ATSPI_KEY_SYM, nullptr);
}

// Chooses an entry of a list as a reader does: opens the list through its action, goes down to
// the entry with the arrow key and takes it with Enter. On a loaded machine the list may take
// the keyboard only after the first keys have come; then once more, from where the list stands.
void choose(const Object& list, const std::vector<std::string>& entries,
            const std::string& wanted) {
    for (int attempt = 1; attempt <= 3 && nameOf(list) != wanted; ++attempt) {
        const auto from = std::find(entries.begin(), entries.end(), nameOf(list));
        const auto to = std::find(entries.begin(), entries.end(), wanted);
        if (from == entries.end() || to == entries.end() || to < from) return;
        press(list);
        g_usleep(500000 * gulong(attempt));
        for (auto step = from; step != to; ++step) typeDown();
        typeReturn();
        waitFor([&] { return nameOf(list) == wanted; }, 3000 * attempt);
    }
}

// The text of the objects that label object, as a reader names it.
std::string labelOf(const Object& object) {
    std::string label;
    GArray* relations = atspi_accessible_get_relation_set(object.get(), nullptr);
    for (guint i = 0; relations != nullptr && i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY)
            for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                label += nameOf(own(atspi_relation_get_target(relation, t)));
        g_object_unref(relation);
    }
    if (relations != nullptr) g_array_free(relations, TRUE);
    return label;
}

std::string textOf(const Object& object) {
    AtspiText* text = atspi_accessible_get_text_iface(object.get());
    if (text == nullptr) return "(no text interface)";
    const gint count = atspi_text_get_character_count(text, nullptr);
    std::string result = take(atspi_text_get_text(text, 0, count, nullptr));
    g_object_unref(text);
    return result;
}

// The dialog of that title once it has opened, or none.
Object waitForDialog(const Object& app, const std::string& title) {
    Object dialog;
    waitFor([&] {
        dialog = byRoleAndName(app, ATSPI_ROLE_DIALOG, title);
        return dialog != nullptr;
    });
    return dialog;
}

// The boxes a dialog shows, as a reader hears them: "[caption text]" each.
std::string boxesOf(const Object& dialog) {
    std::string boxes;
    for (const Object& child : childrenOf(dialog))
        if (roleOf(child) == ATSPI_ROLE_TEXT && hasState(child, ATSPI_STATE_SHOWING))
            boxes += "[" + nameOf(child) + " " + textOf(child) + "]";
    return boxes;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    // What a screen reader does on arrival: it tells the desktop that one is running.
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        g_variant_new("(ssv)", "org.a11y.Status", "ScreenReaderEnabled",
                      g_variant_new_boolean(TRUE)),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    check(reply != nullptr, "the accessibility bus is up and a screen reader is announced");
    if (reply != nullptr) g_variant_unref(reply);
    if (atspi_init() < 0) return 1;

    AtspiEventListener* listener = atspi_event_listener_new(&onEvent, nullptr, nullptr);
    for (const char* type : {"object:state-changed:selected",
                             "object:property-change:accessible-name", "object:text-changed"})
        atspi_event_listener_register(listener, type, nullptr);

    char* programArgs[] = {argv[1], nullptr};
    gchar** environment = g_environ_setenv(g_get_environ(), "QT_QPA_PLATFORM", "xcb", TRUE);
    GPid pid = 0;
    if (!g_spawn_async(nullptr, programArgs, environment, G_SPAWN_DEFAULT, nullptr, nullptr, &pid,
                       nullptr)) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 1;
    }
    g_strfreev(environment);

    const Object desktop = own(atspi_get_desktop(0));
    Object app;
    check(waitFor(
              [&] {
                  for (const Object& candidate : childrenOf(desktop))
                      if (candidate && nameOf(candidate) == "swapdemo") app = candidate;
                  return app && byRoleAndName(app, ATSPI_ROLE_PUSH_BUTTON, "Start");
              },
              60000),
          "the program's application is on the bus with its window");
    if (!app) return 1;

    std::map<std::string, Object> buttons;
    for (const char* name : {"Start", "Next", "Stop", "Auto", "Back"})
        buttons[name] = byRoleAndName(app, ATSPI_ROLE_PUSH_BUTTON, name);
    // Pause stays down while the run goes on by hand: Qt reads a button that stays down as a
    // check box, checked or not.
    buttons["Pause"] = byRoleAndName(app, ATSPI_ROLE_CHECK_BOX, "Pause");
    for (const auto& [name, button] : buttons) check(button != nullptr, "the button " + name);
    if (!buttons["Pause"]) return 1;
    // The copy tab's box, built as the tab is first chosen, through the tab's own action.
    const Object copyTab = byRoleAndName(app, ATSPI_ROLE_PAGE_TAB, "Скопировать текст программы");
    const Object demonstrationTab = byRoleAndName(app, ATSPI_ROLE_PAGE_TAB, "Демонстрация");
    check(copyTab && demonstrationTab, "the two tabs are page tabs named by their titles");
    if (!copyTab || !demonstrationTab) return 1;
    press(copyTab);
    check(waitFor([&] {
              return byRoleAndName(app, ATSPI_ROLE_TEXT, "Скопировать текст программы") != nullptr;
          }),
          "the copy tab's box is named after its tab");
    press(demonstrationTab);
    waitFor([&] { return hasState(buttons["Start"], ATSPI_STATE_SHOWING); });
    const Object listing = byRoleAndName(app, ATSPI_ROLE_LIST, "Программа");
    const Object screen = byRoleAndName(app, ATSPI_ROLE_TEXT, "Экран");
    check(listing && screen, "the listing is a list and the screen a text");
    if (!listing || !screen) return 1;
    check(childrenOf(listing).size() == 11, "the listing has one item per program line");
    for (const Object& item : childrenOf(listing))
        check(roleOf(item) == ATSPI_ROLE_LIST_ITEM && hasState(item, ATSPI_STATE_SELECTABLE),
              "listing item \"" + nameOf(item) + "\" is a selectable list item");
    check(
        !findObject(
            app, [](const Object& o) { return roleOf(o) == ATSPI_ROLE_LABEL && nameOf(o) == "5"; }),
        "the number column is not read as labels of its own");

    const auto currentLine = [&] {
        std::string current;
        for (const Object& item : childrenOf(listing))
            if (hasState(item, ATSPI_STATE_SELECTED))
                current += (current.empty() ? "" : " + ") + nameOf(item);
        return current.empty() ? std::string("(none)") : current;
    };
    const auto cell = [&](const char* caption) {
        const Object found = byRoleAndPrefix(app, ATSPI_ROLE_LABEL, std::string(caption) + ": ");
        return found ? nameOf(found) : std::string("(missing)");
    };
    const auto buttonStates = [&] {
        std::string states;
        for (const char* name : {"Start", "Next", "Stop", "Auto", "Pause", "Back"})
            states += hasState(buttons[name], ATSPI_STATE_ENABLED) ? "1" : "0";
        return states;
    };
    const auto expect = [&](const std::string& line, const std::string& x, const std::string& y,
                            const std::string& t, const std::string& screenText,
                            const std::string& enabled, const std::string& when) {
        waitFor([&] {
            return currentLine() == line && cell("X") == x && textOf(screen) == screenText;
        });
        std::printf("-- %s\n", when.c_str());
        checkEqual(currentLine(), line, "current line");
        checkEqual(cell("X"), x, "cell X");
        checkEqual(cell("Y"), y, "cell Y");
        checkEqual(cell("T"), t, "cell T");
        checkEqual(textOf(screen), screenText, "screen");
        checkEqual(buttonStates(), enabled, "Start Next Stop Auto Pause Back enabled");
    };

    const std::string undefinedX = "X: значение не определено";
    const std::string undefinedY = "Y: значение не определено";
    const std::string undefinedT = "T: значение не определено";
    expect("(none)", undefinedX, undefinedY, undefinedT, "", "100100", "at start-up");

    press(buttons["Start"]);
    expect("5: write('Введите x и y: ');", undefinedX, undefinedY, undefinedT,
           "Введите x и y: ", "011010", "after Start");
    check(hasState(buttons["Pause"], ATSPI_STATE_CHECKED), "Pause is down in a run by hand");

    events.clear();
    press(buttons["Next"]);
    const Object dialog = waitForDialog(app, "Введите х и y:");
    check(dialog != nullptr, "Next at readln opens the dialog");
    if (!dialog) return 1;
    g_usleep(300000);  // the dialog takes the keyboard focus as it appears
    typeText("5");
    typeTab();
    typeText("7");
    waitFor([&] { return boxesOf(dialog) == "[X: 5][Y: 7]"; });
    checkEqual(boxesOf(dialog), "[X: 5][Y: 7]",
               "the dialog's boxes, named by their captions, after typing 5, Tab, 7");
    if (const Object ok = byRoleAndName(dialog, ATSPI_ROLE_PUSH_BUTTON, "OK")) press(ok);
    expect("6: readln(x, y);", "X: 5, записана", "Y: 7, записана", undefinedT, "Введите x и y: 5 7",
           "011011", "after Next at readln, 5 and 7 typed");
    check(heard("object:state-changed:selected", "6: readln"), "the new current line is announced");
    check(heard("object:property-change:accessible-name", "X: 5, записана"),
          "the cell's change is announced");
    check(heard("object:text-changed:insert", "Экран"), "the screen's new text is announced");

    events.clear();
    press(buttons["Next"]);
    expect("7: t := x;", "X: 5, читается", "Y: 7", "T: 5, записана", "Введите x и y: 5 7", "011011",
           "after t := x");
    check(heard("object:state-changed:selected", "7: t := x;"), "line 7 is announced");
    check(heard("object:property-change:accessible-name", "T: 5, записана"), "cell T is announced");

    for (int statement = 0; statement < 3; ++statement) {
        // One press at a time, as a learner listens to each statement before the next.
        const std::string before = currentLine();
        press(buttons["Next"]);
        waitFor([&] { return currentLine() != before; });
    }
    expect("10: writeln('Новые x и y: ',x,' ',y);", "X: 7, читается", "Y: 5, читается", "T: 5",
           "Введите x и y: 5 7\nНовые x и y: 7 5", "011011", "after the result is written");
    press(buttons["Next"]);
    expect("(none)", undefinedX, undefinedY, undefinedT,
           "Введите x и y: 5 7\nНовые x и y: 7 5\nПрограмма закончена...", "100101",
           "after the end of the program");

    // The trace table: a table with row and column headers, a row per executed statement.
    const Object tableButton = byRoleAndName(app, ATSPI_ROLE_CHECK_BOX, "Table");
    check(tableButton != nullptr, "the table's button, which stays down while the table shows");
    if (tableButton) press(tableButton);
    Object table;
    waitFor([&] {
        table = byRoleAndName(app, ATSPI_ROLE_TABLE, "Таблица трассировки");
        return table != nullptr;
    });
    check(table != nullptr, "the trace table is a table named \"Таблица трассировки\"");
    AtspiTable* grid = table ? atspi_accessible_get_table_iface(table.get()) : nullptr;
    const auto rows = [&] { return grid ? atspi_table_get_n_rows(grid, nullptr) : -1; };
    if (grid) {
        checkEqual(std::to_string(rows()), "6", "the table's rows");
        checkEqual(std::to_string(atspi_table_get_n_columns(grid, nullptr)), "6",
                   "the table's columns");
        checkEqual(nameOf(own(atspi_table_get_column_header(grid, 1, nullptr))), "Оператор",
                   "the second column's header");
        checkEqual(nameOf(own(atspi_table_get_row_header(grid, 3, nullptr))), "4",
                   "the fourth row's header, its step");
        checkEqual(nameOf(own(atspi_table_get_accessible_at(grid, 3, 1, nullptr))), "x := y",
                   "the fourth row's statement");
    }

    // Back reopens the ended run at its last statement, then undoes it: the table loses its row.
    press(buttons["Back"]);
    expect("10: writeln('Новые x и y: ',x,' ',y);", "X: 7, читается", "Y: 5, читается", "T: 5",
           "Введите x и y: 5 7\nНовые x и y: 7 5", "011011", "after Back at the end");
    press(buttons["Back"]);
    expect("9: y := t;", "X: 7", "Y: 5, записана", "T: 5, читается", "Введите x и y: 5 7", "011011",
           "after Back over the result");
    waitFor([&] { return rows() == 5; });
    checkEqual(std::to_string(rows()), "5", "the table's rows after Back");
    if (grid) g_object_unref(grid);
    press(buttons["Next"]);
    waitFor([&] { return currentLine() != "9: y := t;"; });
    press(buttons["Next"]);
    expect("(none)", undefinedX, undefinedY, undefinedT,
           "Введите x и y: 5 7\nНовые x и y: 7 5\nПрограмма закончена...", "100101",
           "after the end of the program, again");

    // The choice of program: a list labelled "Программа"; the second program's listing.
    const Object chooser = findObject(app, [](const Object& o) {
        return roleOf(o) == ATSPI_ROLE_COMBO_BOX && labelOf(o) == "Программа";
    });
    check(chooser != nullptr, "the program's choice is a list labelled \"Программа\"");
    if (chooser) {
        checkEqual(nameOf(chooser), "Обмен через третью переменную", "the chosen program");
        // Opened through its action, as a reader does; the open list takes the keys.
        const std::vector<std::string> lessons{
            "Обмен через третью переменную", "Обмен двумя присваиваниями",
            "Обмен без третьей переменной", "Сумма цифр трёхзначного числа"};
        choose(chooser, lessons, lessons[1]);
        waitFor([&] { return childrenOf(listing).size() == 10; });
        checkEqual(nameOf(chooser), "Обмен двумя присваиваниями", "the chosen program after Down");
        std::string lines;
        for (const Object& item : childrenOf(listing)) lines += nameOf(item) + "|";
        checkEqual(lines,
                   "1: program lab;|2: var|3: x, y: integer;|4: begin|"
                   "5: write('Введите x и y: ');|6: readln(x, y);|7: x := y;|8: y := x;|"
                   "9: writeln('Новые x и y: ',x,' ',y);|10: end.|",
                   "the second program's listing");
        const Object third = byRoleAndPrefix(app, ATSPI_ROLE_LABEL, "T: ");
        check(!third || !hasState(third, ATSPI_STATE_SHOWING), "no cell T: the program lacks it");

        // The digits of a number: five cells named by their captions, a dialog of one box.
        choose(chooser, lessons, lessons[3]);
        waitFor([&] { return childrenOf(listing).size() == 12; });
        checkEqual(nameOf(chooser), "Сумма цифр трёхзначного числа", "the digits lesson chosen");
        press(buttons["Start"]);
        waitFor([&] { return hasState(buttons["Next"], ATSPI_STATE_ENABLED); });
        press(buttons["Next"]);
        const Object digitsDialog = waitForDialog(app, "Введите n:");
        check(digitsDialog != nullptr, "readln(n) opens a dialog titled by its variable");
        if (digitsDialog) {
            g_usleep(300000);
            typeText("472");
            waitFor([&] { return boxesOf(digitsDialog) == "[N: 472]"; });
            checkEqual(boxesOf(digitsDialog), "[N: 472]", "one box, named N:");
            if (const Object ok = byRoleAndName(digitsDialog, ATSPI_ROLE_PUSH_BUTTON, "OK"))
                press(ok);
            // Next is pressed only once the read has been taken, as a learner waits for it.
            check(waitFor([&] {
                      return currentLine() == "6: readln(n);" && cell("N") == "N: 472, записана" &&
                             hasState(buttons["Next"], ATSPI_STATE_ENABLED);
                  }),
                  "OK takes 472 into N");
            for (const char* line : {"7: a := n div 100;", "8: b := n div 10 mod 10;",
                                     "9: c := n mod 10;", "10: s := a + b + c;"}) {
                press(buttons["Next"]);
                waitFor([&] { return currentLine() == line; });
            }
            waitFor([&] { return cell("S") == "S: 13, записана"; });
            const std::string cells =
                cell("N") + "|" + cell("A") + "|" + cell("B") + "|" + cell("C") + "|" + cell("S");
            checkEqual(cells, "N: 472|A: 4, читается|B: 7, читается|C: 2, читается|S: 13, записана",
                       "the five cells after s := a + b + c");
            checkEqual(currentLine(), "10: s := a + b + c;", "current line");

            // The flowchart, opened by its key: its current block, said by kind and text.
            typeControl('b');
            const auto chartDescription = [&] {
                const Object view = findObject(app, [](const Object& o) {
                    return nameOf(o) == "Блок-схема" && roleOf(o) != ATSPI_ROLE_FRAME &&
                           roleOf(o) != ATSPI_ROLE_WINDOW && hasState(o, ATSPI_STATE_FOCUSABLE) &&
                           hasState(o, ATSPI_STATE_SHOWING) &&
                           roleOf(o) != ATSPI_ROLE_PUSH_BUTTON &&
                           roleOf(o) != ATSPI_ROLE_TOGGLE_BUTTON &&
                           roleOf(o) != ATSPI_ROLE_CHECK_BOX;
                });
                return view ? take(atspi_accessible_get_description(view.get(), nullptr))
                            : std::string("(no flowchart)");
            };
            waitFor([&] { return chartDescription() == "Действие: s := a + b + c"; });
            checkEqual(chartDescription(), "Действие: s := a + b + c",
                       "the flowchart's current block");

            // The editor, opened by its key during the run: it only reads, and says why; once the
            // run is stopped, a mistake typed is said with its line.
            typeControl('e');
            const auto editor = [&] {
                return findObject(app, [](const Object& o) {
                    return roleOf(o) == ATSPI_ROLE_TEXT && nameOf(o) == "Текст программы";
                });
            };
            waitFor([&] {
                const Object text = editor();
                return text && hasState(text, ATSPI_STATE_FOCUSED);
            });
            const Object text = editor();
            check(text && hasState(text, ATSPI_STATE_FOCUSED) &&
                      !hasState(text, ATSPI_STATE_EDITABLE),
                  "the editor has the focus and only reads during the run");
            check(waitFor([] {
                      return heard("object:property-change:accessible-name",
                                   "Программа выполняется");
                  }),
                  "why the editor only reads is said");
            press(buttons["Stop"]);
            // The press is done after its call returns: Ctrl+E once it is.
            waitFor([&] { return hasState(buttons["Start"], ATSPI_STATE_ENABLED); });
            typeControl('e');
            check(waitFor([&] {
                      return text && hasState(text, ATSPI_STATE_EDITABLE) &&
                             hasState(text, ATSPI_STATE_FOCUSED);
                  }),
                  "the editor takes typing once the run is stopped");
            typeText("x");
            check(waitFor([] {
                      return heard("object:property-change:accessible-name", "Ошибка в строке 1");
                  }),
                  "a mistake typed is said with its line");
        }
    }

    kill(pid, SIGTERM);
    g_spawn_close_pid(pid);
    std::printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
