/*
 * Checks the arithmetic that picks a window's zoom step and finds its place on the screen, on
 * plain sizes and rectangles with no window opened. Qt Test runs each slot ending in _data first,
 * then calls the slot of the same name once per row, which fetches the columns by name and type.
 * The zoom half covers the largest step that fits, the smallest on offer and the moves between
 * them. The placement half covers growing a frame around an anchor and setting a second window
 * beside it, and keepsClear also judges the places that placeBeside returns.
 */
#include <QTest>

#include "layout/Beside.h"
#include "layout/Zoom.h"

using namespace swapdemo;

// Lets a PixelRect travel in a QVariant, which addColumn and QFETCH need for the rectangle columns
// below.
Q_DECLARE_METATYPE(PixelRect)

class ZoomStepsTest : public QObject {
    Q_OBJECT

private slots:
    void largestFitting_data() {
        QTest::addColumn<int>("scale");  // the desktop's, in percent
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("frame");  // a title bar this tall
        QTest::addColumn<int>("largest");
        // 882 x 541 doubled is 1764 x 1082, so 1080 rows fall short and the next step down, 175,
        // is expected.
        QTest::newRow("1920 x 1080, 200 % is 2 px too tall") << 100 << 1920 << 1080 << 0 << 175;
        QTest::newRow("1920 x 1082") << 100 << 1920 << 1082 << 0 << 200;
        // The title bar comes off the height: 1082 - 20 leaves 1062 for a picture 1082 tall at 200
        // %.
        QTest::newRow("1920 x 1082 with a title bar") << 100 << 1920 << 1082 << 20 << 175;
        QTest::newRow("1024 x 768") << 100 << 1024 << 768 << 0 << 100;
        // 350 % would fit here too, at 3087 x 1894, but the steps end at 300.
        QTest::newRow("3840 x 2160") << 100 << 3840 << 2160 << 0 << 300;
        // 125 % of 882 x 541 is 1102.5 x 676.25, so 1103 x 677 is the smallest whole-pixel area
        // that holds it.
        QTest::newRow("1102 x 676, exactly 125 %") << 100 << 1103 << 677 << 0 << 125;
        // The natural size is already 1323 x 811.5 here. A zoom of 125 makes it about 1654 wide,
        // while 150 would need 1985 of the 1920.
        QTest::newRow("desktop at 150 %, 1920 x 1080") << 150 << 1920 << 1080 << 0 << 125;
        QTest::newRow("desktop at 200 %, 1920 x 1080: below 100")
            << 200 << 1920 << 1080 << 20 << 90;
        QTest::newRow("desktop at 200 %, 1280 x 800") << 200 << 1280 << 800 << 0 << 67;
        // Even 50 % needs 882 x 541, more than the screen has. The smallest step comes back all
        // the same, so a result does not prove that the window fits.
        QTest::newRow("desktop at 200 %, nothing fits") << 200 << 800 << 600 << 0 << 50;
        QTest::newRow("unscaled, nothing fits: its own size") << 100 << 800 << 600 << 0 << 100;
        QTest::newRow("desktop at 125 %, 1024 x 768") << 125 << 1024 << 768 << 0 << 90;
    }
    void largestFitting() {
        QFETCH(int, scale);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, frame);
        QFETCH(int, largest);
        // The zoom applies on top of the desktop's scale, so the size is scaled first.
        // smallestZoom takes the scale as a factor, hence the division by 100.0: in whole numbers
        // 150 / 100 would give 1.
        const PixelSize natural = zoomedSize({882, 541}, scale);
        QCOMPARE(
            largestFittingZoom(natural, {0, frame}, {width, height}, smallestZoom(scale / 100.0)),
            largest);
    }

    // The smallest zoom is the first step that does not shrink the window below its unscaled size:
    // 1 / 1.25 is 80 %, between the steps 75 and 90, so 90. At 0.75 it is 133 %, which gives 150.
    void smallest() {
        QCOMPARE(smallestZoom(1), 100);
        QCOMPARE(smallestZoom(1.25), 90);
        QCOMPARE(smallestZoom(1.5), 67);
        QCOMPARE(smallestZoom(2), 50);
        QCOMPARE(smallestZoom(0.75), 150);
    }

    void steps_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::addColumn<int>("home");
        // Zooming out stops at home, which is 100 or the largest fitting step if that is lower.
        QTest::newRow("100") << 100 << 300 << 125 << 100 << 100;
        QTest::newRow("175") << 175 << 300 << 200 << 150 << 100;
        QTest::newRow("200") << 200 << 300 << 250 << 175 << 100;
        QTest::newRow("300, the top") << 300 << 300 << 300 << 250 << 100;
        QTest::newRow("capped") << 150 << 150 << 150 << 125 << 100;
        QTest::newRow("nothing larger fits") << 100 << 100 << 100 << 100 << 100;
        // A current step above the cap is not pulled down to it: zooming in leaves 250 alone, and
        // zooming out goes one step, to 200, not straight to 175.
        QTest::newRow("above the cap stays") << 250 << 175 << 250 << 200 << 100;
        QTest::newRow("100 does not fit: 90 is home") << 90 << 90 << 90 << 90 << 90;
        // Below home, zooming out changes nothing, while zooming in still climbs one step at a
        // time.
        QTest::newRow("below home, up to it") << 67 << 90 << 75 << 67 << 90;
        QTest::newRow("above a home below 100") << 100 << 75 << 100 << 90 << 75;
    }
    void steps() {
        QFETCH(int, current);
        QFETCH(int, largest);
        QFETCH(int, in);
        QFETCH(int, out);
        QFETCH(int, home);
        QCOMPARE(zoomedIn(current, largest), in);
        QCOMPARE(zoomedOut(current, largest), out);
        QCOMPARE(homeZoom(largest), home);
    }

    // The factor is the smaller of the two ratios and need not be a step: 1920 / 882 is 2.18 but
    // 1080 / 541 is 1.996, so the height decides. On 1024 x 768 the width does.
    void fullScreen() {
        QCOMPARE(fullScreenFactor({882, 541}, {1920, 1080}), 1080.0 / 541);
        QCOMPARE(fullScreenFactor({882, 541}, {1024, 768}), 1024.0 / 882);
    }

    void placeFrame_data() {
        QTest::addColumn<PixelRect>("anchor");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<PixelRect>("placed");
        QTest::newRow("its own size: where it was")
            << PixelRect{517, 249, 884, 562} << 884 << 562 << PixelRect{517, 249, 884, 562};
        // Half the growth goes to each side: 500 - 220 / 2 = 390. The height grows by 135, and 200
        // - 67.5 is rounded down to 132.
        QTest::newRow("larger, centred on it")
            << PixelRect{500, 200, 884, 562} << 1104 << 697 << PixelRect{390, 132, 1104, 697};
        QTest::newRow("odd growth rounds the same way both ways")
            << PixelRect{500, 200, 885, 563} << 1106 << 698 << PixelRect{389, 132, 1106, 698};
        QTest::newRow("near the top left: the title bar stays on the screen")
            << PixelRect{10, 5, 884, 562} << 1104 << 697 << PixelRect{0, 0, 1104, 697};
        // Centring would give 920,442. The frame is pushed back until it ends at the area's edges:
        // 1920 - 1104 = 816 and 1080 - 697 = 383.
        QTest::newRow("near the bottom right")
            << PixelRect{1030, 510, 884, 562} << 1104 << 697 << PixelRect{816, 383, 1104, 697};
        QTest::newRow("larger than the area: its top left corner")
            << PixelRect{500, 200, 884, 562} << 2000 << 1200 << PixelRect{0, 0, 2000, 1200};
        QTest::newRow("on a second screen to the right")
            << PixelRect{2400, 300, 884, 562} << 1104 << 697 << PixelRect{2290, 232, 1104, 697};
        QTest::newRow("partly off the left edge")
            << PixelRect{-300, 100, 884, 562} << 884 << 562 << PixelRect{0, 100, 884, 562};
    }
    void placeFrame() {
        QFETCH(PixelRect, anchor);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(PixelRect, placed);
        // Anchors from 1920 on belong to a second screen of the same size on the right, so its
        // area does not start at zero.
        const PixelRect area =
            anchor.left >= 1920 ? PixelRect{1920, 0, 1920, 1080} : PixelRect{0, 0, 1920, 1080};
        // Qualified because the slot of the same name hides the free function inside this class.
        // The calls to placeBeside need it for the same reason.
        const PixelRect got = swapdemo::placeFrame(anchor, {width, height}, area);
        QVERIFY2(
            got == placed,
            qPrintable(
                QString("%1,%2 %3x%4").arg(got.left).arg(got.top).arg(got.width).arg(got.height)));
        // Back at the anchor's size, from the same anchor: exactly where it was, if that fits.
        if (anchor.left >= area.left && anchor.top >= area.top)
            QVERIFY(swapdemo::placeFrame(anchor, {anchor.width, anchor.height}, area) == anchor);
    }

    // A window of its own beside the main window's frame: the place that shows the most of it,
    // clear of the frame except over the part it may cover.
    void placeBeside_data() {
        QTest::addColumn<PixelRect>("area");
        QTest::addColumn<PixelRect>("frame");
        QTest::addColumn<PixelRect>("spare");
        QTest::addColumn<PixelRect>("placed");
        const PixelRect large{0, 0, 1920, 1080}, small{0, 0, 1024, 768};
        // Both sides leave 515 of the 600 wanted, so the window is narrowed, and the right wins
        // the tie.
        QTest::newRow("room on both sides: right, at the frame's top")
            << large << PixelRect{515, 255, 890, 570} << PixelRect{971, 510, 426, 266}
            << PixelRect{1405, 255, 515, 570};
        // A place over the spare part starts at its corner and keeps its height, but may run on to
        // the right up to the screen's edge: 1024 - 527 = 497.
        QTest::newRow("a small screen, centred: over the spare part, to the screen's edge")
            << small << PixelRect{67, 99, 890, 570} << PixelRect{527, 328, 426, 266}
            << PixelRect{527, 328, 497, 266};
        // The larger visible area wins: 600 x 198 below is 118800 pixels, against 434 x 266 =
        // 115444 over the spare part and 134 x 570 on the left.
        QTest::newRow("at the right edge: below, at the frame's left")
            << small << PixelRect{134, 0, 890, 570} << PixelRect{590, 150, 426, 266}
            << PixelRect{134, 570, 600, 198};
        QTest::newRow("at the bottom of a wide frame: above")
            << large << PixelRect{100, 510, 1800, 570} << PixelRect{1000, 750, 426, 266}
            << PixelRect{100, 0, 600, 510};
        QTest::newRow("left, where the right has less")
            << large << PixelRect{1000, 255, 890, 570} << PixelRect{1456, 510, 426, 266}
            << PixelRect{400, 255, 600, 570};
        QTest::newRow("full screen: over the spare part")
            << small << small << PixelRect{520, 330, 500, 400} << PixelRect{520, 330, 504, 400};
        // Beside the frame's top at 300 the window would end at 870, so it moves up to 768 - 570 =
        // 198.
        QTest::newRow("partly off the screen: the part on it counts")
            << small << PixelRect{-400, 300, 890, 570} << PixelRect{60, 574, 426, 266}
            << PixelRect{490, 198, 534, 570};
        QTest::newRow("no room anywhere: the area's bottom right corner")
            << small << small << PixelRect{2000, 2000, 10, 10} << PixelRect{424, 198, 600, 570};
    }
    void placeBeside() {
        QFETCH(PixelRect, area);
        QFETCH(PixelRect, frame);
        QFETCH(PixelRect, spare);
        QFETCH(PixelRect, placed);
        const PixelRect got = swapdemo::placeBeside(frame, spare, {600, 570}, area);
        QVERIFY2(got == placed, qPrintable(text(got)));
        // Where there is room at all, the place found is one that holds.
        if (!QByteArray(QTest::currentDataTag()).startsWith("no room"))
            QVERIFY(keepsClear(got, frame, spare, area));
    }

    // A second window of the kind beside the first: clear of it where a useful place is left,
    // over it only where none is.
    void placeBesideOthers_data() {
        QTest::addColumn<PixelRect>("area");
        QTest::addColumn<PixelRect>("frame");
        QTest::addColumn<PixelRect>("spare");
        QTest::addColumn<PixelRect>("other");
        QTest::addColumn<PixelRect>("placed");
        const PixelRect large{0, 0, 1920, 1080}, small{0, 0, 1024, 768};
        QTest::newRow("the first on the right: the second on the left")
            << large << PixelRect{515, 255, 890, 570} << PixelRect{971, 510, 426, 266}
            << PixelRect{1405, 255, 515, 570} << PixelRect{0, 255, 515, 570};
        // Above and below the frame both leave 255 rows, and below is the one expected.
        QTest::newRow("a wide first window on the right: the second below the frame")
            << large << PixelRect{0, 255, 890, 570} << PixelRect{456, 510, 426, 266}
            << PixelRect{890, 0, 900, 1080} << PixelRect{0, 825, 600, 255};
        // The strips around the frame, 67 wide or 99 tall, are too thin to count as useful, so
        // overlapping the first window is preferred to them.
        QTest::newRow("only the spare part is useful, and the first has it: over the first")
            << small << PixelRect{67, 99, 890, 570} << PixelRect{527, 328, 426, 266}
            << PixelRect{527, 328, 497, 266} << PixelRect{527, 328, 497, 266};
        QTest::newRow("the first below: the second beside it, below the frame")
            << PixelRect{0, 0, 1920, 1400} << PixelRect{100, 0, 890, 570}
            << PixelRect{556, 255, 426, 266} << PixelRect{100, 570, 600, 570}
            << PixelRect{990, 0, 600, 570};
    }
    void placeBesideOthers() {
        QFETCH(PixelRect, area);
        QFETCH(PixelRect, frame);
        QFETCH(PixelRect, spare);
        QFETCH(PixelRect, other);
        QFETCH(PixelRect, placed);
        const PixelRect others[] = {other};
        const PixelRect got = swapdemo::placeBeside(frame, spare, {600, 570}, area, others);
        QVERIFY2(got == placed, qPrintable(text(got)));
    }

    // A place the teacher chose holds while it stays on the screen and clear of the frame, but
    // for the spare part, and of the other windows.
    void keptPlaces() {
        const PixelRect area{0, 0, 1920, 1080}, frame{515, 255, 890, 570},
            spare{971, 510, 426, 266};
        const PixelRect other[] = {{0, 0, 400, 300}};
        // Touching is not overlapping: this place starts at the frame's right edge, 515 + 890 =
        // 1405, and ends at the screen's, 1920.
        QVERIFY(keepsClear({1405, 0, 515, 570}, frame, spare, area, other));
        // Over the spare part a place may reach past that part's right edge, 1397, and the
        // frame's, 1405.
        QVERIFY(keepsClear({971, 510, 949, 266}, frame, spare, area, other));
        QVERIFY(!keepsClear({1300, 0, 515, 570}, frame, spare, area, other));
        QVERIFY(!keepsClear({1600, 0, 515, 570}, frame, spare, area, other));
        QVERIFY(!keepsClear({300, 200, 100, 100}, frame, spare, area, other));
        // It starts 10 pixels above the spare part's top at 510 and so covers other parts of the
        // frame.
        QVERIFY(!keepsClear({971, 500, 400, 266}, frame, spare, area, other));
        // A place without width is refused, though it overlaps nothing.
        QVERIFY(!keepsClear({1405, 0, 0, 570}, frame, spare, area, other));
    }

private:
    // Gives a failed QVERIFY2 the rectangle found, as in 1405,255 515x570. It stands outside the
    // private slots, so Qt Test does not run it as a test.
    static QString text(const PixelRect& r) {
        return QString("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
    }
};

// Creates no application object, so code called from these tests must not rely on one.
QTEST_APPLESS_MAIN(ZoomStepsTest)
#include "ZoomStepsTest.moc"
