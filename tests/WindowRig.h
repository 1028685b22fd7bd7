#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "InputXY.h"

// Answers the input dialog whenever it appears, as a learner would.
class Learner : public QObject {
public:
    explicit Learner(QString x, QString y) : x_(std::move(x)), y_(std::move(y)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<TFormInputXY*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), x_);
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit2"), y_);
            QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            ++answered;
        });
        poll_.start(20);
    }
    int answered = 0;

private:
    QString x_, y_;
    QTimer poll_;
};
