/*
 * Shows an ended run's quiz score in a label that starts hidden and is hidden whenever its text is
 * empty.
 */
#include "ScoreLine.h"

#include <QLabel>

#include "Fonts.h"
#include "History.h"
#include "ObjectNames.h"

namespace swapdemo {

ScoreLine::ScoreLine(QWidget* strip) : label_(new QLabel(strip)) {
    label_->setObjectName(names::scoreLabel);
    label_->setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    label_->setGeometry(691, 3, 180, 19);
    label_->hide();
}

void ScoreLine::show(const History& history) {
    // An empty quizScore hides the label even after the end.
    const QString score =
        history.hasEnded() ? QString::fromStdString(quizScore(history)) : QString();
    label_->setText(score);
    label_->setVisible(!score.isEmpty());
}

}  // namespace swapdemo
