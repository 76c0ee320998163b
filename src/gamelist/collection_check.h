#pragma once
// Replaying every stored game of the open file, beyond the games the window
// lists, to find the games that cannot be replayed and to sum up the file's
// positions in one signature: a 64-bit FNV-1a hash over the colour and then
// the key of every replayed position in file order (each as 4 little-endian
// bytes). The positions a bad game reached before its failing ply count too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chess/board_snapshot.h"
#include "gamelist/position_colour.h"

namespace zorvex {

struct BadGame {
  std::int16_t gameNumber = 0;
  std::string message;  // "Bad move: (...)"
};

struct CollectionCheck {
  int games = 0;
  std::int64_t plies = 0;
  std::vector<BadGame> bad;
  std::uint64_t signature = 0;
};

// Called for every replayed position: game number, ply, board, colour, key.
using PositionVisitor =
    std::function<void(std::int16_t gameNumber, std::int16_t ply, const BoardSnapshot& board,
                       PositionColour colour, std::int32_t key)>;

// Replays the stored games (one game when gameNumber > 0, else all of them),
// up to plyLimit plies each.
CollectionCheck CheckStoredGames(std::int16_t plyLimit = 255, std::int16_t gameNumber = 0,
                                 const PositionVisitor& visit = {});

// The signature folding, exposed for tests: FNV-1a over 4 little-endian bytes.
std::uint64_t Fnv1aAdd(std::uint64_t hash, std::uint32_t value);
inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;

}  // namespace zorvex
