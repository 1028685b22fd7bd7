/*
 * Tests text colouring and program checking as plain function calls, with no window involved. The
 * highlighting and mistake tests are table-driven: Qt Test runs each test function once per row of
 * its _data partner, and QFETCH reads the columns by name. The lesson tests instead compare the
 * checker's variant result, a Program or a Mistake, with the built-in lessons. The toString
 * overloads and metatype declarations let Qt Test print and store the project's types.
 */
#include <QTest>

#include <string>
#include <variant>
#include <vector>

#include "editing/Highlighting.h"
#include "editing/ProgramCheck.h"
#include "lessons/Lessons.h"

using namespace swapdemo;

namespace swapdemo {

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// Mistake. It prints as "3:7+1 message": line, start, length. The returned array is on the heap
// and Qt Test frees it.
char* toString(const Mistake& mistake) {
    return QTest::toString(QString("%1:%2+%3 %4")
                               .arg(mistake.line)
                               .arg(mistake.from)
                               .arg(mistake.length)
                               .arg(QString::fromStdString(mistake.message)));
}

// Lookup reaches this one through the vector's element type, as std::vector itself belongs to std.
char* toString(const std::vector<HighlightSpan>& spans) {
    QStringList parts;
    for (const HighlightSpan& span : spans)
        parts << QString("%1@%2+%3").arg(int(span.kind)).arg(span.from).arg(span.length);
    return QTest::toString(parts.join(' '));
}

}  // namespace swapdemo

// QFETCH and addColumn go through QMetaType, so both types must be declared before the tests use
// them.
Q_DECLARE_METATYPE(std::vector<HighlightSpan>)
Q_DECLARE_METATYPE(swapdemo::Mistake)

namespace {

using enum Highlight;

// The spans of each line of a text, the state carried from line to line.
std::vector<HighlightSpan> highlightText(const std::string& text) {
    std::vector<HighlightSpan> all;
    LineState state = LineState::Plain;
    std::size_t from = 0;
    for (int line = 0;; ++line) {
        // On the last line end is npos; end - from is then huge and substr cuts it to what is
        // left. A text ending in a newline still gets one more, empty, line.
        const std::size_t end = text.find('\n', from);
        for (HighlightSpan span :
             highlightLine(std::string_view(text).substr(from, end - from), state)) {
            span.from += line * 1000;  // the line in the thousands, to tell lines apart
            all.push_back(span);
        }
        if (end == std::string::npos) return all;
        from = end + 1;
    }
}

}  // namespace

class EditingTest : public QObject {
    Q_OBJECT

private slots:
    void highlighting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<HighlightSpan>>("spans");
        const auto row = [](const char* name, const char* text, std::vector<HighlightSpan> spans) {
            QTest::newRow(name) << QString::fromUtf8(text) << spans;
        };
        // Expected spans may stand in any order, since the test sorts both sides.
        row("reserved words in any case, names and standard names plain",
            "BEGIN x := a Div 2; writeln(x) End.",
            {{Keyword, 0, 5}, {Number, 17, 1}, {Keyword, 13, 3}, {Keyword, 31, 3}});
        row("numbers: integer, real, exponent; a range's dots are not a fraction",
            "x := 12 + 3.5e-2; a: array[1..10]",
            {{Number, 5, 2}, {Number, 10, 6}, {Keyword, 21, 5}, {Number, 27, 1}, {Number, 30, 2}});
        row("a name's digits are no number", "x1 := 2x", {{Number, 6, 1}});
        // The string covers units 5 to 16: the doubled quote does not end it, and the brace inside
        // opens no comment.
        row("a string with a doubled quote, and comments", "s := 'it''s {no}'; // end",
            {{String, 5, 12}, {Comment, 19, 6}});
        row("an unclosed string runs to the line's end", "s := 'abc\nend",
            {{String, 5, 4}, {Keyword, 1000, 3}});
        row("Cyrillic counts one unit a character, beyond the BMP two", "'ёж' {😀} begin",
            {{String, 0, 4}, {Comment, 5, 4}, {Keyword, 10, 5}});
        row("comments over lines, each kind ended by its own end",
            "{ a\n*) b } if (* c\n} d\n*) then",
            {{Comment, 0, 3},
             {Comment, 1000, 6},
             {Keyword, 1007, 2},
             {Comment, 1010, 4},
             {Comment, 2000, 3},
             {Comment, 3000, 2},
             {Keyword, 3003, 4}});
        row("an opening parenthesis alone is no comment", "(x) (*", {{Comment, 4, 2}});
    }
    void highlighting() {
        QFETCH(QString, text);
        QFETCH(std::vector<HighlightSpan>, spans);
        std::vector<HighlightSpan> found = highlightText(text.toStdString());
        const auto order = [](const HighlightSpan& a, const HighlightSpan& b) {
            return a.from < b.from;
        };
        std::sort(found.begin(), found.end(), order);
        std::sort(spans.begin(), spans.end(), order);
        QCOMPARE(found, spans);
    }

    // The first mistake, in the editor's units: the word or character there, tabs as typed.
    void mistakes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mistake>("mistake");
        const std::string header = "var x: integer;\nbegin\n";
        const auto row = [&](const char* name, const std::string& body, Mistake mistake) {
            QTest::newRow(name) << QString::fromStdString(header + body) << mistake;
        };
        row("a word", "  x := y\nend.", {3, 7, 1, "переменная «y» не объявлена в разделе var"});
        row("after a tab and Cyrillic", "\t{ё} goto 1\nend.",
            {3, 5, 4, "«goto» — переход: переходов в подмножестве Паскаля нет"});
        row("a character", "  x := 1 $ 2\nend.",
            {3, 9, 1, "ожидалось «;» или «end», а найдено «$»"});
        row("past the end, on the last character", "  x := 1;\n\n",
            {3, 8, 1, "после «;» ожидался оператор или «end», а текст закончился"});
    }
    void mistakes() {
        QFETCH(QString, text);
        QFETCH(Mistake, mistake);
        const auto checked = checkProgramText(text.toStdString(), "f.pas");
        // QVERIFY leaves the function on failure, so std::get below is not reached with a Program,
        // which would make it throw.
        QVERIFY(std::holds_alternative<Mistake>(checked));
        QCOMPARE(std::get<Mistake>(checked), mistake);
    }

    // A lesson's text unchanged shows as the lesson does; changed, under the lesson's names while
    // its task stays, its mistakes at their lines in the whole text.
    void lessons() {
        for (std::size_t index = 0; index < lessonCount(); ++index) {
            const auto checked = checkLessonText(lesson(index).text, index);
            const Program& shown = std::get<Program>(checked);
            const Program expected = lessonProgram(index);
            QCOMPARE(shown.listing, expected.listing);
            QCOMPARE(shown.task, expected.task);
            QCOMPARE(shown.title, expected.title);
            QCOMPARE(shown.description, expected.description);
            // Compared before the titles, so that both prompts exist when they are dereferenced.
            QCOMPARE(shown.firstInputPrompt().has_value(), expected.firstInputPrompt().has_value());
            if (shown.firstInputPrompt())
                QCOMPARE(shown.firstInputPrompt()->title, expected.firstInputPrompt()->title);
        }
        std::string swap = lesson(0).text;
        const std::string label = "Задание:";
        // Puts a new first sentence into the task; the title then begins with it, capitalised,
        // while description and listing stay the lesson's.
        swap.replace(swap.find(label), label.size(), label + " иначе.");
        const Program retitled = std::get<Program>(checkLessonText(swap, 0));
        QCOMPARE(retitled.description, lesson(0).description);
        QVERIFY(retitled.title.starts_with("Иначе."));
        QCOMPARE(retitled.listing, lessonProgram(0).listing);
        const auto mistake = checkLessonText("{ Задание: x. }\nbegin\n  goto 1\nend.", 0);
        QCOMPARE(std::get<Mistake>(mistake).line, 3);
    }

    void aNewProgramIsCorrect() {
        const auto checked = checkProgramText(newProgramText(), "новая.pas");
        QVERIFY(std::holds_alternative<Program>(checked));
        QCOMPARE(std::get<Program>(checked).description, "новая.pas");
    }
};

QTEST_APPLESS_MAIN(EditingTest)
#include "EditingTest.moc"
