#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chess/board_snapshot.h"

namespace zorvex::cli {

// The most characters a placement takes: eight a rank and seven slashes.
inline constexpr std::size_t kMaxPlacementText = 71;

// Writes boards as the piece-placement field of FEN: rank 8 first, "/"
// between ranks, a digit for each run of empty squares, White's pieces upper
// case, "?" for a kind that has no letter. A square without a piece counts
// as empty whatever its other bytes hold. Boards one after another share most
// ranks, so the text of each rank is kept and made again only when one of its
// squares may have changed.
class PlacementWriter {
 public:
  // Returns the number of characters written at out (room for
  // kMaxPlacementText). `changed` holds the squares (bit i for square index
  // i) that may differ from the board of the call before; on the first call
  // every rank is made whatever it says.
  std::size_t Write(const BoardSnapshot& board, std::uint64_t changed, char* out);

 private:
  struct Rank {
    std::array<char, 8> text{};
    std::uint8_t length = 0;
  };
  std::array<Rank, 8> ranks_;
  bool made_ = false;
};

}  // namespace zorvex::cli
