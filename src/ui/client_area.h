#pragma once
// The main window's client area, in pixels, as the grid measures derived at
// load divide it: the mark column with the order bars at the left, one column
// a ply of the sort range, and the excess bars of longer games up to the
// right edge.

namespace zorvex {

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 443;
inline constexpr int kMarkWidth = 40;

}  // namespace zorvex
