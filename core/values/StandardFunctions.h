#pragma once

// The functions of the system unit beyond the arithmetic (exp, ln, sin, cos, arctan, lowercase,
// concat) and those of the math and sysutils units school programs use, as Free Pascal's give
// them.

#include "values/Operations.h"

namespace swapdemo {

// One of them: the operations from Exp to ValRealCode.
inline bool isStandardFunction(Operation operation) {
    return operation >= Operation::Exp && operation <= Operation::ValRealCode;
}
// How many operands it takes: power's, max's, min's, concat's and a str's with a width two,
// concat of three's and a str's with decimals three, the others' one.
int standardOperandCount(Operation operation);

// The value of one of them of its operands, or the fault that stops it.
Outcome standardFunction(Operation operation, const Value& left, const Value& right,
                         const Value& third);

// A real as Free Pascal's FloatToStr writes it: rounded to 15 significant digits, without
// trailing zeros, in a power of ten where it is at least 10^15 or below 10^-5: "0.00001",
// "1.23456789012346E15".
std::string floatText(double value);

}  // namespace swapdemo
