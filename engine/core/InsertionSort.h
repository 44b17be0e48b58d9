#pragma once
#include <algorithm>

namespace eng {

// A stable sort that never allocates (std::stable_sort takes a buffer), for short lists sorted
// every frame (cameras, overlay canvases, ray cast hits). less must be a strict weak order.
template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
    for (It i = first; i != last; ++i) std::rotate(std::upper_bound(first, i, *i, less), i, std::next(i));
}

}  // namespace eng
