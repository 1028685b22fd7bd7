/*
 * Builds a fixed-size window of two tabs and keeps it in step with the demonstration core.
 * CreateControls fills Memo1 with the program text and FormCreate reads it back to build the
 * listing, so they must run in that order. Button clicks and timer ticks go into the core; its
 * answers come back through the four observer methods, which carry little or no data and read the
 * core's state themselves. ListingChanged and ScreenChanged also remember what they last showed,
 * to touch only what differs.
 */
#include "Unit1.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "Fonts.h"
#include "Panel.h"
#include "ProgramText.h"

using swapdemo::Button;
using swapdemo::Cell;
using swapdemo::PixelFont;

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

// The lowest byte is red: 0x00F0FBFF gives red 0xFF, green 0xFB and blue 0xF0. The top byte is
// ignored.
QColor FromBgr(swapdemo::Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The reverse of FromBgr; alpha is dropped. Each part is widened to Color before it is shifted.
swapdemo::Color ToBgr(const QColor& color) {
    return swapdemo::Color(color.red()) | swapdemo::Color(color.green()) << 8 |
           swapdemo::Color(color.blue()) << 16;
}

// Normal gives an empty string, which clears the description an earlier mark left on the cell's
// panel.
QString MarkName(swapdemo::Mark mark) {
    switch (mark) {
        case swapdemo::Mark::Read:
            return QStringLiteral("читается");
        case swapdemo::Mark::Written:
            return QStringLiteral("записана");
        case swapdemo::Mark::Normal:
            break;
    }
    return {};
}

void SetBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a plain child label lets its parent show through and the palette's colour has
    // no effect.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // Sets the colour for the disabled state too, so a disabled caption keeps it instead of
    // turning to the palette's usual grey.
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* CreateLabel(const char* name, const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

// A caption label docked at the top of a panel with margins 3, 1, 1, 1; disabled, as it takes no
// part in input.
QLabel* CreateCaption(const char* name, const QString& text, Panel* parent) {
    QLabel* label = CreateLabel(name, text, PixelFont(Tahoma, 19), parent);
    SetTextColor(label, FromBgr(0x00C0C0C0));
    label->setEnabled(false);
    const QRect client = parent->clientRect();
    // The width loses 4: the 3 at the left and the 1 at the right. The height comes from the font,
    // so what stands below a caption is placed by the label's geometry.
    label->setGeometry(client.left() + 3, client.top() + 1, client.width() - 4,
                       label->sizeHint().height());
    return label;
}

Panel* CreatePanel(const char* name, QRect geometry, QWidget* parent,
                   Panel::Bevel bevel = Panel::Bevel::Raised) {
    auto* panel = new Panel(QLatin1String(name), parent);
    panel->setGeometry(geometry);
    panel->setBevel(bevel);
    return panel;
}

QPlainTextEdit* CreateTextBox(const char* name, const QFont& font, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(font);
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);  // nothing to undo, and no history to grow run after run
    // Comes after setReadOnly, which changes these flags itself; the keyboard flag lets the text
    // be selected and copied without a mouse.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

}  // namespace

void TForm1::AutoStepTimer::Enable() {
    // QTimer::start() restarts a running timer; enabling an enabled timer must not.
    if (!timer_->isActive()) timer_->start();
}

void TForm1::AutoStepTimer::Disable() { timer_->stop(); }

bool TForm1::AutoStepTimer::Enabled() const { return timer_->isActive(); }

// The core is built from timer_, which wraps Timer1, so both are declared before demo_. The lambda
// looks inputRequest_ up at the time of the call: a request may be set or replaced after
// construction, and until then a read gets a value-initialized InputXY.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Timer1(new QTimer(this)),
      timer_(Timer1),
      demo_(swapdemo::ProgramText.size(), timer_,
            [this] { return inputRequest_ ? inputRequest_() : swapdemo::InputXY{}; }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Линейный алгоритм. Перемена местами двух значений."));
    // Font and size come before CreateControls, which hands font() to two of its labels and
    // stretches the tabs over rect().
    setFont(PixelFont(Tahoma, 11));
    setFixedSize(882, 541);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A coarse timer, the default, may be off by 5 percent, here 50 ms a step.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { demo_.Timer1Timer(); });

    CreateControls();
    FormCreate();

    // Only now, as the observer methods use the controls made above. The core's initial state was
    // reached before anyone observed it, so the calls that follow show it once by hand.
    demo_.State().SetObserver(this);
    ListingChanged();
    for (const Cell cell : swapdemo::AllCells) CellChanged(cell);
    ScreenChanged();
    ButtonsChanged();

    // On a screen area of 1920 x 1040 at the origin the centres are (959, 519) and (440, 270), so
    // the window goes to (519, 249).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// demo_ is destroyed after this body has run, so it is detached first and cannot call back into a
// form that is being taken apart.
TForm1::~TForm1() { demo_.State().SetObserver(nullptr); }

void TForm1::SetInputRequest(swapdemo::InputRequest request) { inputRequest_ = std::move(request); }

// Everything on the first tab is placed in TabSheet1's fixed coordinates. The heights 27, 444 and
// 42 add up to 513 and the two middle panels, 448 and 426 wide, to 874; a change to one has to be
// made up by its neighbour. Widgets belong to their Qt parents, so the stored pointers own
// nothing.
void TForm1::CreateControls() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(rect());

    // The tab's client area is 874 x 513 whatever frame the style draws around the page.
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("Демонстрация"));
    auto* TabSheet1 = new QWidget(page);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet1->setFixedSize(874, 513);
    auto* centre = new QGridLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(TabSheet1, 0, 0, Qt::AlignCenter);

    Panel* Panel7 = CreatePanel("Panel7", {0, 0, 874, 27}, TabSheet1);
    QLabel* Label4 = CreateLabel(
        "Label4", QStringLiteral("Задание: обменять значения двух переменных."), font(), Panel7);
    Label4->setGeometry(Panel7->clientRect());
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel* Panel6 = CreatePanel("Panel6", {0, 471, 874, 42}, TabSheet1);
    // One row for each Button value: a value without a row would leave a null pointer in buttons_,
    // which ButtonsChanged goes through from end to end.
    const struct {
        Button button;
        const char* name;
        const char* caption;
        const char* picture;
        QRect geometry;
        void (swapdemo::Demonstration::*click)();
    } buttons[] = {
        {Button::Start,
         "bbStart",
         "Start",
         "start",
         {0, 1, 81, 40},
         &swapdemo::Demonstration::bbStartClick},
        {Button::Next,
         "bbNext",
         "Next",
         "next",
         {81, 1, 75, 40},
         &swapdemo::Demonstration::bbNextClick},
        {Button::Stop,
         "bbStop",
         "Stop",
         "stop",
         {156, 1, 75, 40},
         &swapdemo::Demonstration::bbStopClick},
        {Button::Auto,
         "bbAuto",
         "Auto",
         "auto",
         {249, 1, 81, 40},
         &swapdemo::Demonstration::bbAutoClick},
        {Button::PauseAuto,
         "bbPauseAuto",
         "Pause",
         "pause",
         {330, 1, 81, 40},
         &swapdemo::Demonstration::bbPauseAutoClick},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(
            QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(b.picture))),
            QLatin1String(b.caption), Panel6);
        button->setObjectName(QLatin1String(b.name));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(b.geometry);
        // The member pointer is copied into the lambda, because the table and the reference b are
        // gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, click = b.click] { (demo_.*click)(); });
        buttons_[size_t(b.button)] = button;
    }
    QLabel* Label9 =
        CreateLabel("Label9", QStringLiteral("Обмен через третью переменную"), font(), Panel6);
    Label9->setGeometry(691, 25, 180, 13);

    Panel* Panel8 = CreatePanel("Panel8", {0, 27, 448, 444}, TabSheet1);
    // Three borderless white panels side by side look like one sheet inside Panel8's bevel: 30
    // pixels for the line numbers, 15 between, and the code from 45 to the right edge.
    const QRect listing = Panel8->clientRect();
    NPanel = CreatePanel("NPanel", {listing.left(), listing.top(), 30, listing.height()}, Panel8,
                         Panel::Bevel::None);
    Panel* Panel1 =
        CreatePanel("Panel1", {listing.left() + 30, listing.top(), 15, listing.height()}, Panel8,
                    Panel::Bevel::None);
    CodePanel = CreatePanel("CodePanel", listing.adjusted(45, 0, 0, 0), Panel8, Panel::Bevel::None);
    for (Panel* white : {NPanel, Panel1, CodePanel}) white->setColor(Qt::white);
    CodePanel->setAccessibleName(QStringLiteral("Программа"));

    Panel* Panel2 = CreatePanel("Panel2", {448, 27, 426, 444}, TabSheet1);
    Panel2->setColor(palette().color(QPalette::Button));
    CreateCaption("Label3", QStringLiteral("Память:"), Panel2);
    const QFont cellCaptionFont = PixelFont(Tahoma, 24, true);
    const QFont cellFont = PixelFont(Tahoma, 40, true);
    // The rows must follow the numeric order of Cell, since CellChanged uses the cell's value as
    // the index into cells_. Cells are 134 wide and start 140 apart, which leaves 6 pixels between
    // them.
    const struct {
        const char* label;
        const char* caption;
        const char* cell;
        QPoint at;
        QString name;
    } cells[] = {{"Label2", "X:", "z_x", {6, 71}, QStringLiteral("X")},
                 {"Label1", "Y:", "z_y", {146, 71}, QStringLiteral("Y")},
                 {"Label5", "T:", "z_t", {286, 72}, QStringLiteral("T")}};
    for (size_t i = 0; i < cells_.size(); ++i) {
        QLabel* label =
            CreateLabel(cells[i].label, QLatin1String(cells[i].caption), cellCaptionFont, Panel2);
        label->move(cells[i].at.x(), 37);
        label->adjustSize();
        label->setEnabled(false);
        Panel* cell = CreatePanel(cells[i].cell, {cells[i].at, QSize(134, 81)}, Panel2);
        cell->setSingleBorder(true);
        cell->setFont(cellFont);
        // Red is the low byte, so this is a dark red and not a navy blue.
        cell->setCaptionColor(FromBgr(0x00000080));
        cell->setAccessibleName(cells[i].name);
        cells_[i] = cell;
    }

    const QRect memory = Panel2->clientRect();
    // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 443 the panel starts
    // at 178 and its 266 rows end on 443.
    Panel* Panel5 =
        CreatePanel("Panel5", {memory.left(), memory.bottom() + 1 - 266, memory.width(), 266},
                    Panel2, Panel::Bevel::None);
    const QLabel* Label8 = CreateCaption("Label8", QStringLiteral("Экран:"), Panel5);
    mOut = CreateTextBox("mOut", PixelFont(QStringLiteral("Courier New"), 27, true), Panel5);
    // Starts one free row below the caption and fills the rest: with the caption's last row at 23,
    // the box starts at 25 and is 241 high.
    mOut->setGeometry(0, Label8->geometry().bottom() + 2, Panel5->width(),
                      Panel5->height() - Label8->geometry().bottom() - 2);
    mOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOut->setAccessibleName(QStringLiteral("Экран"));
    QPalette cream = mOut->palette();
    // A text box paints its text area with Base, not with the Window role that SetBackground
    // changes.
    cream.setColor(QPalette::Base, FromBgr(0x00F0FBFF));
    mOut->setPalette(cream);

    auto* TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Скопировать текст программы"));
    Memo1 = CreateTextBox("Memo1", PixelFont(Tahoma, 24), TabSheet2);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* memoLayout = new QVBoxLayout(TabSheet2);
    memoLayout->setContentsMargins(0, 0, 0, 0);
    memoLayout->addWidget(Memo1);
    QStringList lines;
    for (const std::string_view line : swapdemo::ProgramText)
        lines << QString::fromUtf8(line.data(), qsizetype(line.size()));
    Memo1->setPlainText(lines.join(u'\n'));
}

// Builds the listing from the text of Memo1: a code label and a number label per line, in rows
// one text line high, line 1 at the top.
void TForm1::FormCreate() {
    // Gives back the lines that CreateControls joined, provided none of them holds a line break.
    // The count then equals the ProgramText.size() given to the core, and a line number of the
    // core finds its label at index line - 1.
    const QStringList lines = Memo1->toPlainText().split(u'\n');
    ACodeString.resize(size_t(lines.size()));
    auto* codeRows = new QVBoxLayout(CodePanel);
    auto* numberRows = new QVBoxLayout(NPanel);
    for (QVBoxLayout* rows : {codeRows, numberRows}) {
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
    }
    // Both columns share this font, fixed heights and zero spacing, which keeps each number level
    // with its line of code.
    const QFont codeFont = PixelFont(Tahoma, 24, true);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* code = new QLabel(lines[i], CodePanel);
        code->setObjectName(QStringLiteral("ACodeString%1").arg(i));
        code->setFont(codeFont);
        code->setTextFormat(Qt::PlainText);
        // A line wider than the column is cut at its right edge rather than widening it.
        code->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        SetBackground(code, Qt::white);
        codeRows->addWidget(code);
        ACodeString[size_t(i)] = code;

        // Shown numbers count from 1, object names from 0.
        auto* number = new QLabel(QString::number(i + 1), NPanel);
        number->setObjectName(QStringLiteral("NumberLabel%1").arg(i));
        number->setFont(codeFont);
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        number->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        SetTextColor(number, FromBgr(0x00E9E9E9));
        SetBackground(number, Qt::white);
        numberRows->addWidget(number);
    }
    // The stretch takes the spare height; without it the layout would spread the rows over the
    // whole panel.
    codeRows->addStretch();
    numberRows->addStretch();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The program ends with its window: no further automatic step.
    Timer1->stop();
    QWidget::closeEvent(event);
}

void TForm1::ListingChanged() {
    const std::int32_t line = demo_.State().HighlightedLine();
    for (const std::int32_t changed : {shownLine_, line}) {
        if (changed < 1 || size_t(changed) > ACodeString.size()) continue;
        SetBackground(ACodeString[size_t(changed - 1)], FromBgr(demo_.State().LineColor(changed)));
    }
    shownLine_ = line;
    CodePanel->setAccessibleValue(line == 0 ? QString()
                                            : QStringLiteral("%1: %2").arg(line).arg(
                                                  ACodeString[size_t(line - 1)]->text().trimmed()));
}

void TForm1::CellChanged(Cell cell) {
    const swapdemo::CellState& state = demo_.State().CellAt(cell);
    Panel* panel = cells_[size_t(cell)];
    panel->setCaption(QString::fromStdString(state.text));
    // An unmarked cell takes the palette's tooltip colour. It is turned into the core's byte order
    // for MarkColor, and the result is turned back for the panel.
    const swapdemo::Color normal = ToBgr(palette().color(QPalette::ToolTipBase));
    panel->setColor(FromBgr(swapdemo::MarkColor(state.mark, normal)));
    panel->setAccessibleDescription(MarkName(state.mark));
}

// Changes only the lines that differ, so that a selection or a screen reader's place in the
// lines above is kept.
void TForm1::ScreenChanged() {
    QStringList lines;
    for (const std::string& line : demo_.State().Screen()) lines << QString::fromStdString(line);
    qsizetype same = 0;
    while (same < lines.size() && same < shownScreen_.size() && lines[same] == shownScreen_[same])
        ++same;
    if (same == lines.size() && same == shownScreen_.size()) return;

    // A cursor of its own on the document, so that the edit leaves the box's visible cursor alone.
    QTextCursor cursor(mOut->document());
    if (same > 0) {
        const QTextBlock kept = mOut->document()->findBlockByNumber(int(same - 1));
        // A block's length counts its line separator, so - 1 lands just before the break. If "a",
        // "b" becomes "a", "c", "d", one line is kept, the selection runs from behind "a" to the
        // end, and "\nc\nd" replaces it. With fewer lines than before nothing is added and the
        // rest is deleted, break included; with none kept, the whole text is replaced without a
        // leading break.
        cursor.setPosition(kept.position() + kept.length() - 1);
    }
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QStringList added = lines.mid(same);
    cursor.insertText(added.isEmpty()
                          ? QString()
                          : (same > 0 ? QStringLiteral("\n") : QString()) + added.join(u'\n'));
    shownScreen_ = lines;
    mOut->verticalScrollBar()->setValue(mOut->verticalScrollBar()->maximum());
}

void TForm1::ButtonsChanged() {
    // Turns the index back into a Button, the reverse of how CreateControls filled the array.
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(demo_.State().Enabled(static_cast<Button>(i)));
}
