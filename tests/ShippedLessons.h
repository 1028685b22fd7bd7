#pragma once

// The shipped programs by name, and the cells of the swaps' variables x, y and t.

#include "lessons/Lessons.h"

inline constexpr swapdemo::Cell X = 0, Y = 1, T = 2;

inline swapdemo::Program swapThroughThird() { return swapdemo::lessonProgram(0); }
inline swapdemo::Program swapByTwoAssignments() { return swapdemo::lessonProgram(1); }
inline swapdemo::Program swapWithoutThird() { return swapdemo::lessonProgram(2); }
inline swapdemo::Program digitSum() { return swapdemo::lessonProgram(3); }
inline swapdemo::Program secondsToClock() { return swapdemo::lessonProgram(4); }
