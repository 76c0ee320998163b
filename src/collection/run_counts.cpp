/*
 * Builds a line of progress text piece by piece, leaving out each part whose figures are zero or
 * unknown, which also keeps zero out of the divisors.
 */
#include "collection/run_counts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorvex {

namespace {

constexpr double kMega = 1e6;

std::string Rate(double perSecond, const char* what) {
  char text[48];
  if (perSecond >= kMega) {
    std::snprintf(text, sizeof text, "%.2f M %s/s", perSecond / kMega, what);
  } else {
    std::snprintf(text, sizeof text, "%.0f %s/s", perSecond, what);
  }
  return text;
}

std::string Duration(double seconds) {
  // Rounded to whole seconds before it is split, so that 59.6 gives 1:00 and not 0:60.
  const long long whole = std::llround(seconds);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}

}  // namespace

std::string ProgressText(std::int64_t read, std::int64_t total, std::int64_t games,
                         std::int64_t plies, double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(read) / kMega);
  std::string line = text;
  if (total > 0) {
    // The cap keeps the share at 100% when more was read than the total, and the integer division
    // rounds down: 999 of 1000 shows 99%.
    std::snprintf(text, sizeof text, " of %.1f MB (%d%%)", static_cast<double>(total) / kMega,
                  static_cast<int>(100 * std::min(read, total) / total));
    line += text;
  }
  // Games come in whole batches, the first some time after the reading
  // begins; a reading that counts none (the window's) leaves them out.
  if (games > 0) line += ", " + std::to_string(games) + " games";
  if (games > 0 && seconds > 0) {
    line += ", " + (plies > 0 ? Rate(static_cast<double>(plies) / seconds, "plies")
                              : Rate(static_cast<double>(games) / seconds, "games"));
  }
  // Takes the rest at the average pace so far: 25 of 100 bytes in 10 seconds leave 10 * 75 / 25 =
  // 30 seconds, shown as 0:30.
  if (total > 0 && read > 0 && read < total) {
    line += ", " +
            Duration(seconds * static_cast<double>(total - read) / static_cast<double>(read)) +
            " left";
  }
  return line;
}

}  // namespace zorvex
