/*
 * Loads game files through LoadGameFile with the notices sent to the console, and copies the
 * stored texts out for comparison.
 */
#include "support/stored_games.h"

#include "program/termination.h"

namespace zorvex::testing {

void ShowInConsole(const ReaderNotice& notice) { ShowNoticeWithPause(NoticeLines(notice)); }

bool OpenGameFile(TextFile& file, std::string_view fileName, GameStore& games,
                  std::string& message) {
  return LoadGameFile(file, fileName, games, ShowInConsole, message);
}

std::vector<std::string> TextsOf(const GameStore& games) {
  std::vector<std::string> texts;
  // Games are numbered from 1, so Count() is itself a valid number.
  for (std::int64_t k = 1; k <= games.Count(); ++k) texts.emplace_back(games.Game(k).text);
  return texts;
}

}  // namespace zorvex::testing
