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
          colours_[static_cast<std::size_t>(ply - 1)] = colour;
          keys_[static_cast<std::size_t>(ply - 1)] = key;
        });
    if (!outcome.ok) {
      message = outcome.message;
      return false;
    }
    // Only the positions the replay reached are kept, so a row never shows
    // another game's positions.
    entry.keptCount = static_cast<std::uint8_t>(std::clamp<int>(outcome.playedPlies, 0, limit));
    AllocatePositionArrays(entry);
    std::copy_n(colours_.begin(), entry.keptCount, entry.colours.get());
    std::copy_n(keys_.begin(), entry.keptCount, entry.keys.get());
    return true;
  }

 private:
  GameList& list_;
  ColouredReplay replay_;
  std::array<PositionColour, kMaxReplayPlies> colours_{};
  std::array<std::int32_t, kMaxReplayPlies> keys_{};
};

}  // namespace

bool LoadList(const std::string& fileName, GameList& list, const NoticeSink& onNotice,
              const RowProgress& beforeRow, std::string& message, FileNaming naming) {
  list.games.Clear();
  PrepareEntries(list);
  list.state.count = 0;
  EnsureKeyWeights(list);
  // The reporter comes first, so the position's own set-up can report.
  ErrorReporterScope reporter;
  RowFiller filler(list);
  const std::unique_ptr<DiskTextFile> file = naming == FileNaming::CommandLine
                                                 ? InputFileNamed(fileName)
                                                 : std::make_unique<DiskTextFile>();
  if (!LoadGameFile(*file, fileName, list.games, onNotice, message)) return false;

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

}  // namespace zorvex
