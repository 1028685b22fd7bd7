#pragma once

// The functions of the system unit beyond the arithmetic (exp, ln, sin, cos, arctan, lowercase,
// concat) and those of the math and sysutils units school programs use, as Free Pascal's give
// them.

#include "values/Operations.h"

namespace swapdemo {

// The value of one of them, Exp to FloatToStr, of its operands, or the fault that stops it.
Outcome standardFunction(Operation operation, const Value& left, const Value& right,
                         const Value& third);

// A real as Free Pascal's FloatToStr writes it: rounded to 15 significant digits, without
// trailing zeros, in a power of ten where it is at least 10^15 or below 10^-5: "0.00001",
// "1.23456789012346E15".
std::string floatText(double value);

}  // namespace swapdemo
