#pragma once

#include <algorithm>

// How many of the ascending lower bounds a value reaches: 0 below the first, their number from the last on.
template <typename Number, typename Bounds>
int BandOf(Number value, const Bounds& bounds) {
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), value) - bounds.begin());
}
