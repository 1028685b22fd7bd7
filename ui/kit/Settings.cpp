/*
 * Each call opens a new QSettings on the same store, owned by the caller.
 */
#include "Settings.h"

namespace swapdemo {

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(QStringLiteral("swapdemo"), QStringLiteral("swapdemo"));
}

}  // namespace swapdemo
