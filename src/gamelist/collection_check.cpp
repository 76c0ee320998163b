#include "gamelist/collection_check.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "errors/error_report.h"
#include "gamelist/position_key.h"
#include "pgn/game_table.h"
#include "pgn/replay.h"

namespace zorvex {

namespace {

// Below this many games a second thread costs more than it saves.
constexpr int kGamesPerThread = 250;

struct Range {
  std::int16_t first = 1;
  std::int16_t last = 0;
};

// What one replayer found over its games, in file order.
struct Findings {
  std::vector<BadGame> bad;
  // Colour and key of every replayed position.
  std::vector<std::uint32_t> values;
  std::int64_t plies = 0;
};

// Replays a range of games, calling visit(number, ply, board, colour, key)
// for every replayed position.
template <class Visit>
void ReplayRange(const GameTable& table, Range range, std::int16_t plyLimit,
                 const KeyWeights& weights, Findings& findings, Visit&& visit) {
  GameReplayer replayer;
  std::vector<PositionColour> colours(kMaxReplayPlies);
  for (std::int16_t number = range.first; number <= range.last; ++number) {
    const GameRecord& game = table.Game(number);
    const ReplayOutcome outcome =
        replayer.Replay(plyLimit, {game.text, game.moveOneOffset, game.moveTextLength});
    if (!outcome.ok) findings.bad.push_back({number, outcome.message});
    const std::vector<BoardSnapshot>& snapshots = replayer.Snapshots();
    ComputePositionColours(outcome.playedPlies, snapshots.data(), colours.data());
    for (std::int16_t ply = 1; ply <= outcome.playedPlies; ++ply) {
      const std::size_t i = static_cast<std::size_t>(ply - 1);
      visit(number, ply, snapshots[i], colours[i], PositionKey(weights, snapshots[i]));
    }
    findings.plies += outcome.playedPlies;
  }
}

void Collect(Findings& findings, CollectionCheck& check) {
  check.plies += findings.plies;
  check.bad.insert(check.bad.end(), findings.bad.begin(), findings.bad.end());
  for (std::uint32_t value : findings.values) check.signature = Fnv1aAdd(check.signature, value);
}

// The games split into contiguous ranges, one a thread; the findings are
// folded in file order afterwards, so the signature is that of one thread.
void ReplayOnThreads(const GameTable& table, Range games, std::int16_t plyLimit,
                     const KeyWeights& weights, int threads, CollectionCheck& check) {
  const int count = games.last - games.first + 1;
  std::vector<Findings> findings(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    const Range range{static_cast<std::int16_t>(games.first + count * t / threads),
                      static_cast<std::int16_t>(games.first + count * (t + 1) / threads - 1)};
    Findings& mine = findings[static_cast<std::size_t>(t)];
    workers.emplace_back([&table, range, plyLimit, &weights, &mine] {
      ReplayRange(table, range, plyLimit, weights, mine,
                  [&mine](std::int16_t, std::int16_t, const BoardSnapshot&, PositionColour colour,
                          std::int32_t key) {
                    mine.values.push_back(colour);
                    mine.values.push_back(static_cast<std::uint32_t>(key));
                  });
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (Findings& part : findings) Collect(part, check);
}

}  // namespace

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

  // The rules report through the reporter; none of their reports can arise
  // from positions reached by play, and each would end the program.
  ErrorReporterScope reporter;
  KeyWeights weights;
  FillKeyWeights(weights);

  const GameTable& table = StoredGames();
  Range games{gameNumber > 0 ? gameNumber : std::int16_t{1},
              gameNumber > 0 ? std::min(gameNumber, table.gameCount) : table.gameCount};
  const int count = std::max(games.last - games.first + 1, 0);
  check.games = count;
  if (count == 0) return check;

  const int threads = std::clamp(
      std::min(static_cast<int>(std::thread::hardware_concurrency()), count / kGamesPerThread), 1,
      8);
  if (threads > 1 && !visit) {
    ReplayOnThreads(table, games, plyLimit, weights, threads, check);
    return check;
  }
  Findings findings;
  ReplayRange(table, games, plyLimit, weights, findings,
              [&](std::int16_t number, std::int16_t ply, const BoardSnapshot& board,
                  PositionColour colour, std::int32_t key) {
                check.signature =
                    Fnv1aAdd(Fnv1aAdd(check.signature, colour), static_cast<std::uint32_t>(key));
                if (visit) visit(number, ply, board, colour, key);
              });
  Collect(findings, check);
  return check;
}

}  // namespace zorvex
