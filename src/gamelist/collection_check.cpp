#include "gamelist/collection_check.h"

#include <memory>
#include <vector>

#include "chess/position.h"
#include "errors/error_report.h"
#include "gamelist/position_key.h"
#include "pgn/game_table.h"
#include "pgn/replay.h"

namespace zorvex {

std::uint64_t Fnv1aAdd(std::uint64_t hash, std::uint32_t value) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  for (int byte = 0; byte < 4; ++byte) {
    hash ^= (value >> (8 * byte)) & 0xFF;
    hash *= kPrime;
  }
  return hash;
}

CollectionCheck CheckStoredGames(std::int16_t plyLimit, std::int16_t gameNumber,
                                 const PositionVisitor& visit) {
  CollectionCheck check;
  check.signature = kFnvOffsetBasis;

  ErrorReport reporter;
  ErrorReporter = &reporter;
  struct ReporterReset {
    ~ReporterReset() { ErrorReporter = nullptr; }
  } reset;
  auto position = std::make_unique<Position>();
  position->Initialize();
  auto work = std::make_unique<ReplayWorkArea>();
  std::vector<BoardSnapshot> snapshots(static_cast<std::size_t>(std::max<std::int16_t>(plyLimit, 1)));
  std::vector<PositionColour> colours(snapshots.size());
  KeyWeights weights;
  FillKeyWeights(weights);

  const GameTable& table = StoredGames();
  const std::int16_t first = gameNumber > 0 ? gameNumber : std::int16_t{1};
  const std::int16_t last = gameNumber > 0 ? gameNumber : table.gameCount;
  for (std::int16_t number = first; number <= last && number <= table.gameCount; ++number) {
    const GameRecord& game = table.Game(number);
    const ReplayOutcome outcome = ReplayGame(
        *position, *work, plyLimit, {game.text, game.moveOneOffset, game.moveTextLength}, snapshots);
    ++check.games;
    if (!outcome.ok) check.bad.push_back({number, outcome.message});
    ComputePositionColours(outcome.playedPlies, snapshots.data(), colours.data());
    for (std::int16_t ply = 1; ply <= outcome.playedPlies; ++ply) {
      const BoardSnapshot& board = snapshots[static_cast<std::size_t>(ply - 1)];
      const PositionColour colour = colours[static_cast<std::size_t>(ply - 1)];
      const std::int32_t key = PositionKey(weights, board);
      check.signature = Fnv1aAdd(Fnv1aAdd(check.signature, colour), static_cast<std::uint32_t>(key));
      if (visit) visit(number, ply, board, colour, key);
    }
    check.plies += outcome.playedPlies;
  }
  return check;
}

}  // namespace zorvex
