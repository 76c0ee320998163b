#pragma once
// Loading a selection of a file into the game list: every game of the file is
// judged by the criteria, the first MaxGames chosen games are kept with their
// numbers in the file, and the list is then filled from them as a load fills
// it from a file, so everything after it (sorting, clicks, marks, saving)
// works on the chosen games as on a file of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/reader_notice.h"
#include "collection/run_counts.h"
#include "gamelist/game_list.h"
#include "gamelist/list_loading.h"
#include "selection/criteria.h"

namespace zorvex {

struct ChosenGames {
  // The first MaxGames chosen games, written as Save marked writes games.
  std::string text;
  // Their numbers in the file, in the same order.
  std::vector<std::int64_t> numbers;
  // The reader's notices about the whole file, in file order.
  std::vector<ReaderNotice> notices;
  SelectionCounts counts;
};

// Opens the file (as naming reads its name) and judges every game of it on
// `jobs` threads. False, with the message of a load, when the file cannot be
// opened, holds nothing, or its compressed data breaks off; a file of which
// no game is chosen is no failure: counts.chosen is then 0. The games
// judged are counted in `counts` when it is set.
bool ChooseGames(const std::string& fileName, FileNaming naming, const Criteria& criteria, int jobs,
                 ChosenGames& chosen, std::string& message, RunCounts* counts = nullptr);

// Reads the chosen games' text into the emptied store as the window reads a
// file: stored game k is chosen game k.
void StoreChosenGames(std::string text, GameStore& store);

// Releases the previous file's games, stores the chosen games as the window
// stores a file's and fills the rows from them (list_loading.h), with their
// numbers in the file and the counts beside the store. False at the first
// listed game that cannot be replayed, with the replay's message.
bool LoadChosenList(ChosenGames chosen, GameList& list, const RowProgress& beforeRow,
                    std::string& message);

}  // namespace zorvex
