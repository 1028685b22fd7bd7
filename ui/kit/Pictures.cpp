/*
 * Makes an icon from the embedded resources: from all PNGs named after the picture and a hyphen,
 * or else from its one SVG.
 */
#include "Pictures.h"

#include <QDir>

namespace swapdemo {

QIcon picture(const char* name) {
#ifdef SWAPDEMO_PNG_PICTURES
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& file : pictures.entryList({QStringLiteral("%1-*.png").arg(name)}))
        icon.addFile(pictures.filePath(file));
    return icon;
#else
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
#endif
}

}  // namespace swapdemo
