/*
 * Follows a game by keeping the last snapshot with its packed tally and key, and correcting both
 * for the squares that differ in the next position. The constructor prepares the part of every
 * covered kind and colour on each square, and Next lets Change swap old parts for new ones. Where
 * a square is not covered, Next copies the whole board and Restart computes both sums afresh.
 */
#include "colours/position_trail.h"

#include <bit>

#include "chess/board_scan.h"

namespace zorvex {

namespace {

// The initial placement, as the replay's snapshots show it.
BoardSnapshot InitialBoard() {
  Position position;
  position.Reset();
  BoardSnapshot board;
  position.CopyBoard(true, board);
  return board;
}

}  // namespace

PositionTrail::PositionTrail(const KeyWeights& weights)
    : weights_(weights), parts_(std::size_t{64} * 8 * 4) {
  const PackedTally* tallies = SquareTallies();
  for (int index = 0; index < 64; ++index) {
    for (std::uint8_t kind = 0; kind < 8; ++kind) {
      for (std::uint8_t colour = 0; colour < 4; ++colour) {
        const std::size_t part = PartIndex(index, kind, colour);
        const std::size_t byte = 3 * static_cast<std::size_t>(index);
        parts_[part].tally = tallies[part];
        // Each product is cut to 16 bits by itself, as in PositionKey, or the corrected key would
        // drift from the full one. Weights count from 1, hence byte + 1 for the kind.
        parts_[part].key = static_cast<std::int16_t>(kind * weights.weights[byte + 1]) +
                           static_cast<std::int16_t>(colour * weights.weights[byte + 2]);
      }
    }
  }
  StartGame();
}

void PositionTrail::StartGame() {
  static const BoardSnapshot initial = InitialBoard();
  last_ = initial;
  PositionColour colour = 0;
  std::int32_t key = 0;
  Restart(colour, key);
}

void PositionTrail::Restart(PositionColour& colour, std::int32_t& key) {
  changed_ = ~std::uint64_t{0};
  // When this is false the tally is unusable, so the next call to Next must start from a whole
  // snapshot again.
  tallied_ = PackedTallyOf(last_, tally_);
  key_ = PositionKey(weights_, last_);
  colour = tallied_ ? ColourOfPackedTally(tally_) : ColourOfPosition(last_);
  key = key_;
}

bool PositionTrail::Change(int index, const std::uint8_t* now) {
  const std::size_t at = 3 * static_cast<std::size_t>(index);
  std::uint8_t* last = last_.bytes.data() + at;
  // A square with an en-passant mark shows as empty.
  const bool marked = now[at + 2] != 0;
  const std::uint8_t kind = marked ? 0 : now[at];
  const std::uint8_t colour = marked ? 0 : now[at + 1];
  if (!TallyCovers(kind, colour)) return false;
  const SquarePart& before = parts_[PartIndex(index, last[0], last[1])];
  const SquarePart& after = parts_[PartIndex(index, kind, colour)];
  // Unsigned wrap-around makes this right even when the new part is the smaller one.
  tally_ += after.tally - before.tally;
  key_ += after.key - before.key;
  last[0] = kind;
  last[1] = colour;
  return true;
}

void PositionTrail::Next(const Position& position, PositionColour& colour, std::int32_t& key) {
  static_assert(sizeof position.board == kSnapshotBytes);
  const auto* now = reinterpret_cast<const std::uint8_t*>(position.board.data());
  if (!tallied_) {
    position.CopyBoard(true, last_);
    return Restart(colour, key);
  }
  std::uint64_t squares = ChangedSquares(now, last_.bytes.data());
  // Kept before the loop, which uses up its own copy of the bits.
  changed_ = squares;
  while (squares != 0) {
    const int index = std::countr_zero(squares);
    squares &= squares - 1;
    if (!Change(index, now)) {
      // Squares already changed in this loop do no harm: the copy and Restart replace the snapshot
      // and both sums.
      position.CopyBoard(true, last_);
      return Restart(colour, key);
    }
  }
  colour = ColourOfPackedTally(tally_);
  key = key_;
}

}  // namespace zorvex
