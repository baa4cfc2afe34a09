#pragma once
#include <cmath>
#include <limits>

// The program's rounding words: "round" is to nearest with ties to even, "trunc" toward zero.
// Long double keeps the extended precision in which the original arithmetic was done. Every
// helper is total: a value beyond the 32-bit range gives the nearest end of it and NaN gives 0,
// so a damaged file can never make a conversion undefined.
inline int ClampToInt(long double value)
{
    if (std::isnan(value)) return 0;
    constexpr long double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (value <= lowest) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

inline int RoundHalfEven(long double value)
{
    return ClampToInt(std::nearbyint(value)); // the default rounding mode is ties-to-even
}

inline int Trunc(long double value)
{
    return ClampToInt(value);
}

// a × b ÷ c rounded to nearest, halves away from zero, as font heights are converted.
inline int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    return ClampToInt(std::round(static_cast<long double>(a) * b / c));
}
