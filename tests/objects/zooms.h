#pragma once

// The highest and lowest zoom factors the main window reaches, stepped as it steps them.
inline float HighestZoom()
{
    float f = 1.0f;
    for (int i = 0; i < 5; ++i) f = static_cast<float>(static_cast<long double>(f) + 0.1L);
    return f;
}
inline float LowestZoom()
{
    float f = 1.0f;
    for (int i = 0; i < 5; ++i) f = static_cast<float>(static_cast<long double>(f) - 0.1L);
    return f;
}
