#pragma once
#include <cmath>

// The program's rounding words: "round" is to nearest with ties to even, "trunc" toward zero.
// Long double keeps the extended precision in which the original arithmetic was done.
inline int RoundHalfEven(long double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode is ties-to-even
}

inline int Trunc(long double value)
{
    return static_cast<int>(value);
}
