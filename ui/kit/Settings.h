#pragma once

#include <QSettings>

#include <memory>

namespace swapdemo {

// The program's settings, where the recent files, the places of the windows of their own and a
// lesson's prepared input are kept.
std::unique_ptr<QSettings> programSettings();

}  // namespace swapdemo
