#pragma once
// The colours and keys of the positions of a game, one ply after another,
// each worked out from the squares that changed since the position before:
// the same values as ColourOfPosition and PositionKey give for the position's
// snapshot, at a fraction of the cost, since a ply changes few of 64 squares.

#include <cstdint>
#include <vector>

#include "chess/board_snapshot.h"
#include "chess/position.h"
#include "colours/position_colour.h"
#include "colours/position_key.h"

namespace zorvex {

class PositionTrail {
 public:
  // The weights must outlive the trail.
  explicit PositionTrail(const KeyWeights& weights);

  // Starts a game from the initial position.
  void StartGame();

  // The position's board is the next position of the game.
  void Next(const Position& position, PositionColour& colour, std::int32_t& key);

  // The snapshot of the last position (Position::CopyBoard with its marks
  // cleared).
  const BoardSnapshot& Board() const { return last_; }
  // The squares of Board() that the last Next may have changed (bit i for
  // square index i): every square when it took the whole snapshot.
  std::uint64_t Changed() const { return changed_; }

 private:
  // Takes the whole snapshot, without looking at the one before.
  void Restart(PositionColour& colour, std::int32_t& key);
  // A square's part in the key and the tally: a snapshot square holds its
  // kind and colour and a zero mark byte. Only for kinds below 8 and colour
  // bytes below 4.
  struct SquarePart {
    PackedTally tally = 0;
    std::int32_t key = 0;
  };
  static constexpr std::size_t PartIndex(int index, std::uint8_t kind, std::uint8_t colour) {
    return (static_cast<std::size_t>(index) * 8 + kind) * 4 + colour;
  }
  // Applies the changes of one square; false when the square holds what the
  // parts do not cover.
  bool Change(int index, const std::uint8_t* now);

  const KeyWeights& weights_;
  std::vector<SquarePart> parts_;
  BoardSnapshot last_;
  PackedTally tally_ = 0;
  std::int32_t key_ = 0;
  // The tally covers every square of last_.
  bool tallied_ = false;
  std::uint64_t changed_ = ~std::uint64_t{0};
};

}  // namespace zorvex
