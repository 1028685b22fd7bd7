#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <variant>

#include "ProgramSource.h"
#include "editing/ProgramCheck.h"
#include "language/ProgramFile.h"

class QTabWidget;
class QTimer;

namespace swapdemo {

class Commands;
class Demonstration;
class EditorPage;
class ProgramChooser;

// Changing the program in the window: its text in a tab of its own, built the first time it is
// asked for (Ctrl+E, Ctrl+N, or the list of programs). The text is checked shortly after typing
// stops; "Показать" makes a correct text the program shown, from the beginning; while a run is
// under way the text only reads. Ctrl+S saves it to its file the way the file was written, or
// asks where for a lesson or a new program. Changes not saved are asked about before anything
// replaces them: another program chosen, the file changed by another program, the window closed.
class ProgramEditor : public QObject {
    Q_OBJECT

public:
    ProgramEditor(Demonstration& demonstration, ProgramSource& source, Commands& commands,
                  QTabWidget& tabs, ProgramChooser& chooser, QWidget& window);

    // A run began or ended.
    void runStateChanged();
    // The text has changes that are not saved.
    bool isModified() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the text came from and how it is saved.
    struct Document {
        QString path;  // empty for a lesson or a new program
        QString name;
        TextFormat format;
        std::optional<std::size_t> lesson;
    };

    EditorPage& page();
    void toggle();
    void startNew();
    void showEdited();
    bool save();
    bool saveAs();
    bool write(const QString& path, TextFormat format);
    // The text of the program shown, from the lesson or the file it was read from.
    void loadShown();
    void load(const QString& text, Document document);
    std::string text() const;
    std::variant<Program, Mistake> check() const;
    void showCheck();
    bool mayReplace(ProgramSource::Replacing why);
    void showOrigin();

    Demonstration& demonstration_;
    ProgramSource& source_;
    Commands& commands_;
    QTabWidget& tabs_;
    QWidget& window_;
    EditorPage* page_ = nullptr;
    Document document_;
    QTimer* checkSoon_;
};

}  // namespace swapdemo
