/*
 * Adds the bundled Tahoma files only when the family is missing, and makes fonts sized in pixels,
 * so text does not scale with the screen's DPI.
 */
#include "Fonts.h"

#include <QFontDatabase>

namespace swapdemo {

void registerFonts() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(TAHOMA_FONT_DIR "/") + file);
}

QFont pixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace swapdemo
