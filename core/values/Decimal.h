#pragma once

#include <cstdint>
#include <string>

namespace swapdemo {

// Plain decimal: a leading "-" for negatives, no grouping, no padding.
std::string decimal(std::int32_t value);
// Thousands apart, as Russian text writes them: 20 000 000.
std::string thousands(std::int64_t value);

}  // namespace swapdemo
