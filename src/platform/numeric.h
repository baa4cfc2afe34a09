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

// a × b ÷ c rounded to nearest, halves away from zero, as font heights are converted.
inline int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    return static_cast<int>(std::lround(static_cast<long double>(a) * b / c));
}
