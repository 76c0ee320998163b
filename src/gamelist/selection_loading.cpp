#include "gamelist/selection_loading.h"

#include <memory>
#include <utility>

#include "collection/collection_file.h"
#include "collection/game_store.h"
#include "pgn/game_writer.h"
#include "selection/game_selection.h"
#include "text/memory_text_file.h"
#include "text/text_file.h"

namespace zorvex {

namespace {

// Keeps what the window needs of the run: the text of the first MaxGames
// chosen games, their numbers and every notice.
class KeepingListener final : public SelectionListener {
 public:
  explicit KeepingListener(ChosenGames& chosen) : chosen_(chosen) {}

  void Notice(const ReaderNotice& notice) override { chosen_.notices.push_back(notice); }
  void Chosen(std::int64_t number, std::string_view text) override {
    if (chosen_.numbers.size() >= static_cast<std::size_t>(MaxGames)) return;
    AppendGameText(chosen_.text, text);
    chosen_.numbers.push_back(number);
  }

 private:
  ChosenGames& chosen_;
};

}  // namespace

bool ChooseGames(const std::string& fileName, FileNaming naming, const Criteria& criteria, int jobs,
                 ChosenGames& chosen, std::string& message, RunCounts* counts) {
  chosen = ChosenGames{};
  const std::unique_ptr<DiskTextFile> file = GameFileNamed(fileName, naming);
  if (!OpenForGames(*file, fileName, message)) return false;
  KeepingListener listener(chosen);
  SelectionRunOptions options;
  options.jobs = jobs;
  options.counts = counts;
  const SelectionResult result = SelectGames(*file, criteria, options, listener);
  static_cast<void>(file->Close());
  // As a load: a read that failed part way ended the file early, and
  // compressed data that breaks off is damage of which nothing is kept.
  if (IsDecodingFailure(result.readFailure)) {
    chosen = ChosenGames{};
    message = DecodingFailureMessage(result.readFailure, fileName, false);
    return false;
  }
  SelectionCounts& found = chosen.counts;
  found.chosen = result.chosen;
  found.skipped = result.chosen > 0 ? criteria.skip : 0;
  found.gamesRead = result.gamesStored;
  found.stoppedEarly = criteria.first > 0 && result.chosen >= criteria.first;
  return true;
}

void StoreChosenGames(std::string text, GameStore& store) {
  MemoryTextFile file(std::move(text));
  static_cast<void>(file.OpenForReading(""));
  StoreGames(file, kWindowReading, store, nullptr);
  static_cast<void>(file.Close());
}

bool LoadChosenList(ChosenGames chosen, GameList& list, const RowProgress& beforeRow,
                    std::string& message) {
  ReleaseListedGames(list);
  StoreChosenGames(std::move(chosen.text), list.games);
  list.fileNumbers = std::move(chosen.numbers);
  list.selection = chosen.counts;
  return ListStoredGames(list, beforeRow, message);
}

}  // namespace zorvex
