#include <QTest>

#include "Zoom.h"

using namespace swapdemo;

class ZoomStepsTest : public QObject {
    Q_OBJECT

private slots:
    void largestFitting_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("largest");
        QTest::newRow("1920 x 1080, 200 % is 2 px too tall") << 1920 << 1080 << 175;
        QTest::newRow("1920 x 1082") << 1920 << 1082 << 200;
        QTest::newRow("1024 x 768") << 1024 << 768 << 100;
        QTest::newRow("smaller than the window") << 800 << 600 << 100;
        QTest::newRow("3840 x 2160") << 3840 << 2160 << 300;
        QTest::newRow("1102 x 676, exactly 125 %") << 1103 << 677 << 125;
    }
    void largestFitting() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, largest);
        QCOMPARE(largestFittingZoom({882, 541}, {width, height}), largest);
    }

    void steps_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("100") << 100 << 300 << 125 << 100;
        QTest::newRow("175") << 175 << 300 << 200 << 150;
        QTest::newRow("200") << 200 << 300 << 250 << 175;
        QTest::newRow("300, the top") << 300 << 300 << 300 << 250;
        QTest::newRow("capped") << 150 << 150 << 150 << 125;
        QTest::newRow("nothing larger fits") << 100 << 100 << 100 << 100;
        QTest::newRow("above the cap stays") << 250 << 175 << 250 << 200;
    }
    void steps() {
        QFETCH(int, current);
        QFETCH(int, largest);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(zoomedIn(current, largest), in);
        QCOMPARE(zoomedOut(current), out);
    }

    void fullScreen() {
        QCOMPARE(fullScreenFactor({882, 541}, {1920, 1080}), 1080.0 / 541);
        QCOMPARE(fullScreenFactor({882, 541}, {1024, 768}), 1024.0 / 882);
    }
};

QTEST_APPLESS_MAIN(ZoomStepsTest)
#include "ZoomStepsTest.moc"
