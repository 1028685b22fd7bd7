#pragma once

#include <QColor>
#include <QPalette>

#include "run/DemonstrationState.h"

namespace swapdemo::colors {

inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb highlightedLine = 0xFFFF00;  // yellow
inline constexpr QRgb readCell = 0xFFC280;         // light orange
inline constexpr QRgb writtenCell = 0xFFFF00;      // yellow
inline constexpr QRgb cellText = 0x800000;         // maroon
inline constexpr QRgb caption = 0xC0C0C0;          // silver
inline constexpr QRgb lineNumber = 0xE9E9E9;       // very light grey
inline constexpr QRgb dimmedLine = 0xA0A0A0;       // a branch's way not taken: grey
inline constexpr QRgb consoleBase = 0xFFFBF0;      // cream
inline constexpr QRgb text = 0x000000;             // on the backgrounds fixed above
inline constexpr QRgb paleNormalCell = 0xFFFFE1;   // where the palette has no light tooltip colour
// The calls under way: the current call's frame, and the calls that wait for theirs to return
// (their frames, their lines in the listing).
inline constexpr QRgb currentCall = 0xBFD9FF;        // pale blue
inline constexpr QRgb currentCallBorder = 0x1F4E9A;  // dark blue
inline constexpr QRgb pendingCall = 0xD6E6FF;        // paler blue
inline constexpr QRgb callBorder = 0x8A9BB8;         // greyish blue

// A cell's background for its mark; the normal mark is the palette's tooltip background where
// the maroon number reads on it, else a pale colour of our own (a dark desktop theme).
inline QColor markColor(Mark mark, const QPalette& palette) {
    switch (mark) {
        case Mark::Read:
            return QColor::fromRgb(readCell);
        case Mark::Written:
            return QColor::fromRgb(writtenCell);
        case Mark::Normal:
            break;
    }
    const QColor toolTip = palette.color(QPalette::ToolTipBase);
    return toolTip.lightnessF() >= 0.75 ? toolTip : QColor::fromRgb(paleNormalCell);
}

inline QColor lineColor(bool highlighted) {
    return QColor::fromRgb(highlighted ? highlightedLine : white);
}

}  // namespace swapdemo::colors
