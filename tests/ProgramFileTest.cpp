/*
 * Checks how the bytes of a program file become text, a program or a refusal, and how text becomes
 * bytes again. One sample program is recoded and given other line ends by small helpers, so many
 * table rows differ in bytes yet expect the same text. Decoding, writing and loading give
 * variants: the reading test flattens its variant through describe, while the others take the
 * alternative they expect with std::get, which throws if the other one came. The tests share no
 * mutable state, so their order does not matter.
 */
#include <QTest>

#include <string>
#include <variant>

#include "language/ProgramFile.h"

using namespace swapdemo;

namespace {

// Has ё, which Windows-1251 keeps apart from the other small letters, and tabs, which decoding
// expands.
const std::string program =
    "{ Задание: вывести ё. }\nvar x: integer;\nbegin\n\tx := 1;\n"
    "\twriteln('ё', x)\nend.\n";

// The program's text in Windows-1251: its Cyrillic letters are the only bytes above 0x7F.
std::string inWindows1251(const std::string& utf8) {
    const QByteArray bytes = QString::fromStdString(utf8).toUtf8();
    std::string result;
    for (const QChar c : QString::fromUtf8(bytes)) {
        // А to я form one run in both tables, so an offset serves: З, U+0417, gives 0x0417 -
        // 0x0410 + 0xC0 = 0xC7. Ё and ё lie outside that run and need branches of their own. The
        // input must keep to ASCII and Russian letters, because the offset is not range-checked.
        if (c.unicode() < 0x80)
            result += char(c.unicode());
        else if (c == QChar(0x0451))
            result += char(0xB8);
        else if (c == QChar(0x0401))
            result += char(0xA8);
        else
            result += char(c.unicode() - 0x0410 + 0xC0);
    }
    return result;
}

// The text must come with bare \n ends: "a\nb" with "\r\n" gives "a\r\nb", but a \r already there
// would be kept and doubled.
std::string withLineEnds(std::string text, const std::string& end) {
    std::string result;
    for (const char c : text) result += c == '\n' ? end : std::string(1, c);
    return result;
}

// Folds both outcomes into one string, so a single "text" column can expect either a decoded text
// or, after "refused: ", a message.
QString describe(const std::variant<std::string, FileRefusal>& decoded) {
    if (const auto* refusal = std::get_if<FileRefusal>(&decoded))
        return QString("refused: %1").arg(QString::fromStdString(refusal->message));
    return QString::fromStdString(std::get<std::string>(decoded));
}

}  // namespace

// Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
// added there.
class ProgramFileTest : public QObject {
    Q_OBJECT

private slots:
    // Bytes as teachers' editors save them, to the text the parser reads, or a refusal.
    void reading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString expected = QString::fromStdString(
            "{ Задание: вывести ё. }\nvar x: integer;\nbegin\n        x := 1;\n"
            "        writeln('ё', x)\nend.\n");
        // The explicit length carries NUL bytes through, which a plain char pointer would cut off.
        const auto row = [](const std::string& bytes) {
            return QByteArray(bytes.data(), qsizetype(bytes.size()));
        };
        QTest::newRow("UTF-8, LF") << row(program) << expected;
        QTest::newRow("UTF-8 with a byte-order mark, CR LF")
            << row("\xEF\xBB\xBF" + withLineEnds(program, "\r\n")) << expected;
        QTest::newRow("Windows-1251, CR LF")
            << row(withLineEnds(inWindows1251(program), "\r\n")) << expected;
        QTest::newRow("Windows-1251, CR")
            << row(withLineEnds(inWindows1251(program), "\r")) << expected;
        // The mark alone does not settle the encoding: the bytes after it are not valid UTF-8, so
        // they are read as Windows-1251 and the mark is dropped.
        QTest::newRow("a byte-order mark before Windows-1251")
            << row("\xEF\xBB\xBF" + inWindows1251(program)) << expected;
        // 0x98 has no character in Windows-1251 and reads as U+FFFD instead of causing a refusal.
        QTest::newRow("Windows-1251's upper half")
            << row("\x80\x98\xB9\xAB\xBB") << QString::fromUtf8("Ђ\uFFFD№«»");
        // Tab stops are eight columns apart: after "ab" the tab gives six spaces, at a line's
        // start eight.
        QTest::newRow("a tab after text") << row("ab\tc\n\td") << "ab      c\n        d";
        // Columns count characters, not bytes: ёж takes four bytes in UTF-8 but two columns, so
        // six spaces follow.
        QTest::newRow("a tab after Cyrillic") << row("ёж\tc") << "ёж      c";
        // The limit is inclusive: 65536 bytes pass and one more is refused.
        QTest::newRow("64 KiB") << row(std::string(65536, 'a')) << QString(65536, 'a');
        QTest::newRow("over 64 KiB") << row(std::string(65537, 'a'))
                                     << "refused: файл больше 64 КиБ: это не программа для показа";
        QTest::newRow("a NUL byte")
            << row(std::string("var\0x", 5)) << "refused: в файле есть нулевые байты: это не текст";
        QTest::newRow("empty") << row("") << "";
        // Not UTF-8: an overlong form, a lone continuation byte, a surrogate.
        QTest::newRow("overlong") << row("\xC0\xAF") << QString::fromUtf8("АЇ");
        // One invalid byte turns the whole file to Windows-1251, where 0x80 is Ђ.
        QTest::newRow("lone continuation") << row("a\x80") << QString::fromUtf8("aЂ");
        QTest::newRow("surrogate") << row("\xED\xA0\x80") << QString::fromUtf8("н\u00A0Ђ");
    }
    void reading() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(describe(decodeProgramFile(std::string_view(bytes.data(), bytes.size()))), text);
    }

    // A file read and written back unchanged comes back byte for byte, in its encoding and line
    // ends; a changed text is written the way the file was.
    void writingBack_data() {
        // One column is enough, since the input is also the expected output.
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const std::string& bytes) {
            return QByteArray(bytes.data(), qsizetype(bytes.size()));
        };
        QTest::newRow("UTF-8, LF") << row(program);
        QTest::newRow("UTF-8 with a byte-order mark, CR LF")
            << row("\xEF\xBB\xBF" + withLineEnds(program, "\r\n"));
        QTest::newRow("Windows-1251, CR LF") << row(withLineEnds(inWindows1251(program), "\r\n"));
        QTest::newRow("Windows-1251, CR, no last line end")
            << row(withLineEnds(inWindows1251(program + "end"), "\r"));
        // Includes 0x98, which must come back as itself though it has no character. The counter is
        // an int because a char could not reach the bound 0x100.
        QTest::newRow("Windows-1251's whole upper half") << row([] {
            std::string all;
            for (int byte = 0x80; byte < 0x100; ++byte) all += char(byte);
            return all;
        }());
        // Unlike decodeProgramFile, readProgramText must leave the tab alone, or the bytes could
        // not be restored.
        QTest::newRow("beyond the BMP, tabs kept") << row("{ \xF0\x9F\x98\x80 }\tbegin\r\nend.");
        QTest::newRow("empty") << row("");
    }
    void writingBack() {
        QFETCH(QByteArray, bytes);
        const auto read = readProgramText(std::string_view(bytes.data(), bytes.size()));
        const FileText& text = std::get<FileText>(read);
        const auto written = writeProgramText(text.text, text.format);
        QCOMPARE(QByteArray::fromStdString(std::get<std::string>(written)), bytes);
        // Line ends live in the format only, so the text in memory knows just \n.
        QVERIFY(text.text.find('\r') == std::string::npos);
    }
    void writingChanged() {
        const TextFormat cp1251{TextFormat::Encoding::Windows1251, false, "\r\n"};
        QCOMPARE(std::get<std::string>(writeProgramText("ё\nЖ", cp1251)), "\xB8\r\n\xC6");
        // A character Windows-1251 has no place for is refused where it stands.
        const auto refused = writeProgramText("begin\n  writeln('\xCE\xB1')", cp1251);
        // Line and column count from 1: two spaces, "writeln", the bracket and the quote fill
        // columns 1 to 11, so α stands at 12.
        QCOMPARE(std::get<FileRefusal>(refused),
                 (FileRefusal{2,
                              12,
                              "символа «\xCE\xB1» нет в кодировке Windows-1251, в которой "
                              "записан файл",
                              {}}));
        const TextFormat utf8{TextFormat::Encoding::Utf8, true, "\r"};
        // The expected literal is split after \xBF because an adjoining "a" would be taken as one
        // more hex digit of that escape.
        QCOMPARE(std::get<std::string>(writeProgramText("a\n\xCE\xB1", utf8)),
                 "\xEF\xBB\xBF"
                 "a\r\xCE\xB1");
    }

    // The whole way: a program described by its file's name, its task from its first comment;
    // or a refusal with its line as the listing shows it, and in the compilers' form.
    void wholePath() {
        const auto read = programFromFile(withLineEnds(inWindows1251(program), "\r\n"), "ё.pas");
        QVERIFY(std::holds_alternative<Program>(read));
        const Program& shown = std::get<Program>(read);
        QCOMPARE(shown.description, "ё.pas");
        QCOMPARE(shown.task, "Задание: вывести ё.");
        // The window's title: the task, else the file's name.
        QCOMPARE(windowTitle(shown), "Линейный алгоритм. Вывести ё.");
        // Without a leading comment there is no task, so the title falls back to the file's name.
        QCOMPARE(
            windowTitle(std::get<Program>(programFromFile("var x: integer; begin end.", "ё.pas"))),
            "Линейный алгоритм. ё.pas");
        // The task's label goes, and its first letter, Cyrillic or Latin, becomes a capital.
        for (const auto& [task, title] : {std::pair{"{Задание: я}", "Я"},
                                          {"{Задание:ёж}", "Ёж"},
                                          {"{Задание: x}", "X"},
                                          {"{Задание:}", "Задание:"}})
            QCOMPARE(
                std::get<Program>(programFromFile(std::string(task) + "begin end.", "f")).title,
                std::string(title));
        // The listing counts from 0, so this is the fourth line, with its tab already expanded.
        QCOMPARE(shown.listing[3], "        x := 1;");

        const auto refused =
            programFromFile("var x: integer;\r\nbegin\r\n\tgoto 1\r\nend.", "a.pas");
        QVERIFY(std::holds_alternative<FileRefusal>(refused));
        const FileRefusal& refusal = std::get<FileRefusal>(refused);
        // The tab is one byte, but the column follows the expanded line: eight spaces put goto at
        // 9.
        QCOMPARE(refusal,
                 (FileRefusal{3, 9, "«goto» — переход: переходов в подмножестве Паскаля нет",
                              "        goto 1"}));
        QCOMPARE(compilerMessage("/home/teacher/a.pas", refusal),
                 "/home/teacher/a.pas:3:9: «goto» — переход: переходов в подмножестве Паскаля нет");
        // A refusal of the file as a whole has no position, so the message goes straight from the
        // name to the text.
        const auto binary = programFromFile(std::string("\0\1", 2), "b.pas");
        QCOMPARE(compilerMessage("b.pas", std::get<FileRefusal>(binary)),
                 "b.pas: в файле есть нулевые байты: это не текст");
    }
};

// No application object is made, as nothing here needs widgets or an event loop. The .moc include
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(ProgramFileTest)
#include "ProgramFileTest.moc"
