/*
 * Shows why a program file was refused and, when the column is known, draws the faulty line with a
 * mark. tell() builds one message from the file name and the refusal, gives it to the label and
 * the notice, hands the line to LineMark, then opens the box without blocking. LineMark sets its
 * minimum size from the line, and the layout sizes the box to fit.
 */
#include "RefusalBox.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Fonts.h"
#include "ObjectNames.h"

namespace swapdemo {

// A line of the program in the listing's font, with a red mark under one column.
class LineMark : public QWidget {
public:
    explicit LineMark(QWidget* parent) : QWidget(parent) {
        setObjectName(names::refusalLine);
        setFont(pixelFont(QStringLiteral("Tahoma"), 24, true));
    }

    // Hides QWidget::show(), which takes no arguments. Columns count from 1; with 0 there is no
    // place to mark and the widget stays hidden. The cap of 1000 px keeps a long line from
    // widening the box without limit.
    void show(const QString& line, int column) {
        line_ = line;
        column_ = column;
        const QFontMetrics metrics(font());
        setMinimumSize(std::min(metrics.horizontalAdvance(line_) + 2 * margin, 1000),
                       metrics.height() + markHeight + margin);
        setVisible(column > 0);
        update();
    }

    // Where the mark points, from the widget's left edge.
    int markX() const {
        // The left edge of the marked character: the text before it is measured, so column 1
        // measures left(0), which is empty, and the mark stands at the 8 px margin.
        return margin + QFontMetrics(font()).horizontalAdvance(line_.left(column_ - 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(margin, metrics.ascent(), line_);
        const int x = markX(), top = metrics.height() + 2;
        const QPointF mark[] = {{double(x), double(top)},
                                {x - 7.0, double(top + markHeight)},
                                {x + 7.0, double(top + markHeight)}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xC0, 0, 0));
        painter.drawPolygon(mark, 3);
    }

private:
    static constexpr int margin = 8;
    static constexpr int markHeight = 12;
    QString line_;
    int column_ = 0;
};

RefusalBox::RefusalBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      text_(new QLabel(this)),
      line_(new LineMark(this)),
      notice_(names::refusalNotice, *this) {
    setObjectName(names::refusalBox);
    setWindowTitle(QStringLiteral("Программа не открыта"));
    setFont(pixelFont(QStringLiteral("Tahoma"), 16));
    text_->setObjectName(names::refusalText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(line_);
    layout->addWidget(buttons);
    // The box follows the layout's size hint as the message and the line change, and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text_->setMinimumWidth(480);
}

void RefusalBox::tell(const QString& fileName, const FileRefusal& refusal, bool saved) {
    QString where = saved ? QStringLiteral(
                                "Файл «%1» сохранён с ошибкой, показана его прежняя "
                                "версия.")
                                .arg(fileName)
                          : QStringLiteral("Файл «%1» не открыт.").arg(fileName);
    QString why = QString::fromStdString(refusal.message);
    // With a place, the reason continues after the colon in its own case. Without one it is
    // capitalised, and the emptiness test guards why[0], which needs a character to change.
    if (refusal.line > 0)
        where += QStringLiteral(" Строка %1, столбец %2:").arg(refusal.line).arg(refusal.column);
    else if (!why.isEmpty())
        why[0] = why[0].toUpper();  // a sentence of its own
    const QString message = where + u' ' + why + u'.';
    text_->setText(message);
    line_->show(QString::fromStdString(refusal.lineText), refusal.column);
    line_->setAccessibleName(QString::fromStdString(refusal.lineText));
    // The notice is a child of this box: while the box is closed, it becomes visible, and so is
    // announced, only with open().
    notice_.say(message);
    open();
}

}  // namespace swapdemo
