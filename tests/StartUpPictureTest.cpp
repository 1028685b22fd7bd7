// The window at start-up, drawn on Qt's offscreen platform, against the picture of it kept in
// tests/pictures: every pixel of the first frame a class sees. A deliberate change of that frame
// retakes the picture with SWAPDEMO_RETAKE_PICTURES=1.

#include <QDir>
#include <QImage>
#include <QTest>

#include "Application.h"
#include "Learner.h"
#include "MainWindow.h"

using namespace swapdemo;

class StartUpPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void swapAtStartUp() {
        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString kept = QStringLiteral(SWAPDEMO_PICTURES "/swap-at-start-up.png");
        if (qEnvironmentVariableIsSet("SWAPDEMO_RETAKE_PICTURES")) QVERIFY(drawn.save(kept));
        const QImage expected = QImage(kept).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), expected.size());
        int differing = 0;
        QRect where;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        if (differing > 0) drawn.save(QDir::temp().filePath("swap-at-start-up-drawn.png"));
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 pixels differ, within %2, %3 to %4, %5")
                                .arg(differing)
                                .arg(where.left())
                                .arg(where.top())
                                .arg(where.right())
                                .arg(where.bottom())));
    }
};

QTEST_MAIN(StartUpPictureTest)
#include "StartUpPictureTest.moc"
