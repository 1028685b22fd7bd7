#pragma once

#include <QObject>

class QWidget;

namespace swapdemo {

class Demonstration;
class ProgramSource;

// A file dropped on the window from a file manager opens, while no run is under way.
class FileDrop : public QObject {
    Q_OBJECT

public:
    FileDrop(QWidget& window, const Demonstration& demonstration, ProgramSource& source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Demonstration& demonstration_;
    ProgramSource& source_;
};

}  // namespace swapdemo
