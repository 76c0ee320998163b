#pragma once
// Loading a file into the game list: the window's games are read into the
// list's store and every listed game is replayed, each of its kept positions
// coloured and keyed, before anything is shown. What goes wrong is given
// back; the window decides how to tell it.

#include <functional>
#include <memory>
#include <string>

#include "collection/game_store.h"
#include "gamelist/game_list.h"
#include "text/text_file.h"

namespace zorvex {

// How the file's name reads: as the path of a file, or as a command line
// names one, where "-" stands for the standard input.
enum class FileNaming { Path, CommandLine };

// The file to read a game file of that name from, as the naming reads it.
std::unique_ptr<DiskTextFile> GameFileNamed(const std::string& fileName, FileNaming naming);

// Called before row `row` of `count` is filled.
using RowProgress = std::function<void(int row, int count)>;

// Releases the previous file's games, reads the file into list.games and
// fills rows 1..count (the first 380 games, in file order), each with
// min(plies played, toPly) positions. The reader's notices go to onNotice as
// they are noticed. False at a file that cannot be loaded, with the opening's
// message or "No games to get", and at the first listed game that cannot be
// replayed, with the replay's "Bad move: (...)"; the rows before it are
// filled.
bool LoadList(const std::string& fileName, GameList& list, const NoticeSink& onNotice,
              const RowProgress& beforeRow, std::string& message,
              FileNaming naming = FileNaming::Path);

// Releases the previous file's games and rows, and their numbers in the file
// and counts of a selection, for a new load.
void ReleaseListedGames(GameList& list);

// Fills rows 1..count from the games list.games holds, as LoadList does once
// it has read them.
bool ListStoredGames(GameList& list, const RowProgress& beforeRow, std::string& message);

}  // namespace zorvex
