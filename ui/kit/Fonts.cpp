#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace swapdemo {

void registerFonts() {
    // The family list rather than hasFamily(), which for a family fontconfig lacks also works
    // through fontconfig's substitutions first: about 1 % of the start-up's instructions.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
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
