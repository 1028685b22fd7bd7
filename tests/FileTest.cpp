// Text files: a program that reads input.txt and writes output.txt, a file written, read back
// line by line and character by character and appended to; files only in the program's folder
// and bounded; the faults of files not open or open the other way; a step back takes a write and
// a read back out of the file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CoreFixture.h"
#include "run/Run.h"

using namespace swapdemo;

namespace {

// What Free Pascal prints and writes for them (fpc -Mobjfpc -Sh -Cr).
const char* const olympiad = R"(program olymp;
var n, m, i, j, x, s: integer;
begin
  assign(input, 'input.txt'); reset(input);
  assign(output, 'output.txt'); rewrite(output);
  readln(n, m);
  for i := 1 to n do
  begin
    s := 0;
    for j := 1 to m do
    begin
      read(x);
      s := s + x;
    end;
    readln;
    writeln(s);
  end;
  close(output);
end.
)";

const char* const words = R"(program words;
var f, g: text; w: string; c: char; count, lines: integer; inword: boolean;
begin
  assign(f, 'text.txt');
  rewrite(f);
  writeln(f, 'Mother washed');
  writeln(f, '  the   frame.');
  write(f, 'End');
  close(f);
  reset(f);
  count := 0; lines := 0; inword := false;
  while not eof(f) do
  begin
    while not eoln(f) do
    begin
      read(f, c);
      if c <> ' ' then
      begin
        if not inword then count := count + 1;
        inword := true
      end
      else inword := false;
    end;
    readln(f);
    inword := false;
    lines := lines + 1;
  end;
  close(f);
  writeln('lines: ', lines, ', words: ', count);
  assign(g, 'copy.txt');
  rewrite(g);
  reset(f);
  while not eof(f) do
  begin
    readln(f, w);
    writeln(g, length(w), ': ', w);
  end;
  close(f);
  append(g);
  writeln(g, 'one more');
  close(g);
end.
)";

QString contents(const QTemporaryDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return "(none)";
    return QString::fromUtf8(file.readAll());
}

// The program run in the folder by the console: what it printed, and what it told as an error.
ConsoleEnd runIn(const QTemporaryDir& folder, const std::string& text, QString& printed,
                 QString& error) {
    Program program = programOf(text);
    program.folder = folder.path().toStdString();
    const ConsoleOutcome run = runOnConsole(program, {}, "files.pas");
    printed = run.printed;
    error = run.error;
    return run.end;
}

}  // namespace

class FileTest : public QObject {
    Q_OBJECT

private slots:
    void runsAsFreePascal() {
        QTemporaryDir folder;
        QFile input(folder.filePath("input.txt"));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write("3 4\n1 2 3 4\n5 6 7 8\n9 10 11 12\n");
        input.close();
        QString printed, error;
        QCOMPARE(runIn(folder, olympiad, printed, error), ConsoleEnd::Finished);
        QCOMPARE(printed, QString());
        QCOMPARE(contents(folder, "output.txt"), QString("10\n26\n42\n"));
        QCOMPARE(runIn(folder, words, printed, error), ConsoleEnd::Finished);
        QCOMPARE(printed, QString("lines: 3, words: 5\n"));
        QCOMPARE(contents(folder, "text.txt"), QString("Mother washed\n  the   frame.\nEnd"));
        QCOMPARE(contents(folder, "copy.txt"),
                 QString("13: Mother washed\n14:   the   frame.\n3: End\none more\n"));
    }

    // A file is found in the program's folder only; a run-time error names the file.
    void faults_data() {
        QTest::addColumn<QString>("statements");
        QTest::addColumn<QString>("error");
        QTest::newRow("a name that climbs out") << "assign(f, '../x.txt'); reset(f)"
                                                << "имя файла «f» — с папкой";
        QTest::newRow("a name with a folder") << "assign(f, 'sub/x.txt'); rewrite(f); close(f)"
                                              << "имя файла «f» — с папкой";
        QTest::newRow("no such file") << "assign(f, 'none.txt'); reset(f)"
                                      << "файла «f» нет в папке программы";
        QTest::newRow("no name") << "reset(f)"
                                 << "у файла «f» нет имени";
        QTest::newRow("a read of a file written") << "assign(f, 'a.txt'); rewrite(f); read(f, x)"
                                                  << "файл «f» открыт для записи";
        QTest::newRow("a write to a file read") << "assign(f, 'a.txt'); rewrite(f); close(f); "
                                                   "reset(f); writeln(f, 1)"
                                                << "файл «f» открыт для чтения";
        QTest::newRow("eof of a file not open") << "writeln(eof(f))"
                                                << "файл «f» не открыт";
        QTest::newRow("a loop that writes forever")
            << "assign(f, 'big.txt'); rewrite(f); while true do writeln(f, '" + QString(100, 'a') +
                   "')"
            << "файл «f» больше 16 МиБ";
    }
    void faults() {
        QFETCH(QString, statements);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QString printed, told;
        QCOMPARE(runIn(folder,
                       "var f: text; x: integer;\nbegin\n  " + statements.toStdString() + "\nend.",
                       printed, told),
                 ConsoleEnd::RunError);
        QVERIFY2(told.startsWith("files.pas:3: Ошибка выполнения: " + error), qPrintable(told));
        // Nothing is written outside the folder, and a file not closed is not written.
        // (a.txt is closed before it is read.)
        QStringList written = QDir(folder.path()).entryList(QDir::Files);
        written.removeAll("a.txt");
        QCOMPARE(written, QStringList());
        QVERIFY(!QFile::exists(folder.filePath("../x.txt")));
    }

    // A step back takes a write out of its file, and a read's values back into it.
    void takenBack() {
        QTemporaryDir folder;
        Program program = programOf(
            "var f: text; x: integer;\nbegin\n  assign(f, 'n.txt'); rewrite(f);\n"
            "  writeln(f, 12); writeln(f, 34);\n  close(f); reset(f);\n  read(f, x)\nend.");
        program.folder = folder.path().toStdString();
        Run run(program);
        std::vector<Journal> steps;
        while (run.upcoming() != nullptr && run.upcoming()->kind != Statement::Kind::End) {
            steps.emplace_back();
            QCOMPARE(run.step(&steps.back()).event, RunEvent::Performed);
        }
        const std::size_t f = 2;
        QCOMPARE(run.memory().files[f].position, std::size_t(2));
        QCOMPARE(run.memory().stores[0], Value(12));
        takeBack(steps.back(), run.memory());
        QCOMPARE(run.memory().files[f].position, std::size_t(0));
        QVERIFY(!run.memory().stores[0].isGiven());
        // Back past the reset and the close, to the second write: taken out.
        for (int i = 0; i < 3; ++i) {
            takeBack(steps[steps.size() - 2 - std::size_t(i)], run.memory());
        }
        QCOMPARE(run.memory().files[f].mode, TextFile::Mode::Writing);
        QCOMPARE(q(run.memory().files[f].text), QString("12\n"));
    }
};

QTEST_GUILESS_MAIN(FileTest)
#include "FileTest.moc"
