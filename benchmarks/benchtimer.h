#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

// The median time of several runs of some work, in milliseconds.
template <class F> double MedianMs(int runs, F work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
