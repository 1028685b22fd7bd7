#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace swapdemo {

// Plain decimal: a leading "-" for negatives, no grouping, no padding.
std::string decimal(std::int32_t value);

// Replaces each "%d" of format, in order, with the next value in plain decimal.
std::string substituteDecimals(std::string_view format, std::initializer_list<std::int32_t> values);

}  // namespace swapdemo
