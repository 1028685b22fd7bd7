#pragma once

#include <QFont>
#include <QString>

namespace swapdemo {

// Makes "Tahoma" available when fontconfig does not list it (Debian's fonts-wine ships it
// outside fontconfig's folders). Call once, after the application object exists.
void registerFonts();

// A font by family and character height in pixels.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace swapdemo
