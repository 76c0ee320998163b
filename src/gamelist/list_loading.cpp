#include "gamelist/list_loading.h"

#include <algorithm>
#include <array>
#include <memory>

#include "collection/coloured_replay.h"
#include "pgn/game_length.h"
#include "program/error_report.h"
#include "text/text_file.h"

namespace zorvex {

namespace {

// Replays the stored games into the rows of the list.
class RowFiller {
 public:
  explicit RowFiller(GameList& list) : list_(list), replay_(EnsureKeyWeights(list)) {}

  // Fills row `row` from game number `row`; false, with the message, when
  // the game cannot be replayed (its row then keeps no position).
  bool Fill(int row, std::string& message) {
    const GameView& game = list_.games.Game(row);
    ListState& state = list_.state;
    GameEntry& entry = list_.Row(row);
    entry = GameEntry{};
    entry.plyCount = std::max<std::int16_t>(GameLength(game.text), 0);
    state.maxPlyCount = std::max(state.maxPlyCount, entry.plyCount);
    entry.gameNumber = static_cast<std::int16_t>(row);
    entry.result = static_cast<std::uint8_t>(game.result & 0xFF);
    entry.marked = game.text.find("&&") != std::string_view::npos ? 1 : 0;

    const std::int16_t limit = std::min<std::int16_t>(state.toPly, kMaxReplayPlies);
    const ReplayOutcome outcome = replay_.Replay(
        game, limit, [this](std::int16_t ply, PositionColour colour, std::int32_t key) {
          if (ply > kMaxReplayPlies) return;
          colours_[static_cast<std::size_t>(ply)] = colour;
          keys_[static_cast<std::size_t>(ply)] = key;
        });
    if (!outcome.ok) {
      message = outcome.message;
      return false;
    }
    // Only the positions the replay reached are kept, so a row never shows
    // another game's positions. A game that starts with Black's move shows
    // its start position first, in the cell of White's move.
    const int before = outcome.start.CellsBefore();
    entry.keptCount =
        static_cast<std::uint8_t>(std::clamp<int>(outcome.playedPlies + before, 0, limit));
    AllocatePositionArrays(entry);
    const auto first = static_cast<std::ptrdiff_t>(1 - before);
    std::copy_n(colours_.begin() + first, entry.keptCount, entry.colours.get());
    std::copy_n(keys_.begin() + first, entry.keptCount, entry.keys.get());
    return true;
  }

 private:
  GameList& list_;
  ColouredReplay replay_;
  // Entry n: the position after ply n, entry 0 the start of a set-up game.
  std::array<PositionColour, kMaxReplayPlies + 1> colours_{};
  std::array<std::int32_t, kMaxReplayPlies + 1> keys_{};
};

}  // namespace

std::unique_ptr<DiskTextFile> GameFileNamed(const std::string& fileName, FileNaming naming) {
  return naming == FileNaming::CommandLine ? InputFileNamed(fileName)
                                           : std::make_unique<DiskTextFile>();
}

bool ListStoredGames(GameList& list, const RowProgress& beforeRow, std::string& message) {
  // The reporter comes first, so the position's own set-up can report.
  ErrorReporterScope reporter;
  RowFiller filler(list);
  ListState& state = list.state;
  state.count =
      static_cast<std::int16_t>(std::min<std::int64_t>(list.games.Count(), kMaxListedGames));
  state.maxPlyCount = 0;
  for (int row = 1; row <= state.count; ++row) {
    if (beforeRow) beforeRow(row, state.count);
    if (!filler.Fill(row, message)) return false;
  }
  return true;
}

void ReleaseListedGames(GameList& list) {
  list.games.Clear();
  list.fileNumbers.clear();
  list.selection.reset();
  PrepareEntries(list);
  list.state.count = 0;
  EnsureKeyWeights(list);
}

bool LoadList(const std::string& fileName, GameList& list, const NoticeSink& onNotice,
              const RowProgress& beforeRow, std::string& message, FileNaming naming) {
  ReleaseListedGames(list);
  const std::unique_ptr<DiskTextFile> file = GameFileNamed(fileName, naming);
  if (!LoadGameFile(*file, fileName, list.games, onNotice, message)) return false;
  return ListStoredGames(list, beforeRow, message);
}

}  // namespace zorvex
