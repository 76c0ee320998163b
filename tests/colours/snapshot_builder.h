#pragma once
// Board snapshots for tests, written as the placement field of a FEN record:
// rank 8 first, "/" between ranks, digits for runs of empty squares, PNBRQK
// for White and pnbrqk for Black.

#include <string_view>

#include "chess/board_snapshot.h"

namespace zorvex::testing {

inline constexpr std::string_view kInitialPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
inline constexpr std::string_view kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR";
inline constexpr std::string_view kAfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR";
inline constexpr std::string_view kKingsOnly = "4k3/8/8/8/8/8/8/4K3";

BoardSnapshot SnapshotOf(std::string_view placement);

}  // namespace zorvex::testing
