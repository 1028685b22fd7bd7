#pragma once

#include <cstdint>
#include <string>

namespace swapdemo {

// Plain decimal: a leading "-" for negatives, no grouping, no padding.
std::string decimal(std::int32_t value);

}  // namespace swapdemo
