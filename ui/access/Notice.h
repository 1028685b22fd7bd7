#pragma once

#include <QString>

class QWidget;

namespace swapdemo {

class Panel;

// What a screen reader is to say at once, as a notification: an object of the window that draws
// nothing. Orca and its kind speak a notification as it appears, whatever has the focus.
class Notice {
public:
    Notice(const char* name, QWidget& window);

    void say(const QString& text);
    // The last thing said.
    QString lastSaid() const;

private:
    Panel* panel_;
};

}  // namespace swapdemo
