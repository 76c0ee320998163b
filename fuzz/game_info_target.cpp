/*
 * Describes every stored game of the input at the lowest and highest 16-bit ply, then at each ply
 * from -1 to just past the game's end, and faults when a text is longer than kGameInfoMax. All of
 * it runs inside RunUntilHalt, so a halt ends the input early.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "pgn/game_info.h"
#include "pgn/game_length.h"

namespace zorvex::fuzz {

namespace {

// Far enough past the longest game that every ply's move number is missing.
constexpr int kMaxPly = 520;

void Describe(const GameView& game, std::int16_t gameNumber, std::int16_t ply) {
  const std::string info = GameInfoText(game.text, gameNumber, ply);
  if (info.size() > kGameInfoMax) Fault("a description longer than 255 characters");
}

void DescribeGame(const GameView& game, std::int16_t gameNumber) {
  Describe(game, gameNumber, std::numeric_limits<std::int16_t>::min());
  Describe(game, gameNumber, std::numeric_limits<std::int16_t>::max());
  // A length of 80 ends the loop at ply 82; a length of zero or less still gives 2.
  const int lastPly = std::clamp(GameLength(game.text) + 2, 2, kMaxPly);
  for (int ply = -1; ply <= lastPly; ++ply)
    Describe(game, gameNumber, static_cast<std::int16_t>(ply));
}

}  // namespace

void GameInfoTarget(Input data) {
  TargetScope scope;
  scope.RunUntilHalt([&] {
    std::string message;
    GameStore games;
    if (!ReadGameFile(WriteInputFile(data), games, message)) return;
    for (std::int64_t k = 1; k <= games.Count(); ++k)
      DescribeGame(games.Game(k), static_cast<std::int16_t>(k));
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::GameInfoTarget)
