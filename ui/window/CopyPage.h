#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace swapdemo {

// The second tab: the program's text in a read-only box of wrapped lines, to select and copy.
// The box is built when the tab is first shown.
class CopyPage : public QWidget {
    Q_OBJECT

public:
    explicit CopyPage(QWidget* parent = nullptr);

    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString text_;
    QPlainTextEdit* box_ = nullptr;
};

}  // namespace swapdemo
