/*
 * Opens a game file and copies its games into a table in memory, showing reader notices on the
 * console as they come up. OpenGameFile first has OpenForGames open the file and turn away an
 * empty one, and only then creates the table, which ReadAllGames fills from a CollectionReading
 * until that reports its end. Failures to open or to find a game come back as message text, while
 * notices pause the console and let the reading go on.
 */
#include "collection/game_file_reader.h"

#include <algorithm>
#include <limits>
#include <string>

#include "collection/collection_reading.h"
#include "program/console.h"
#include "program/termination.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

// The notice's lines, each after an empty line, followed by the console
// pause.
void ShowNotice(const ReaderNotice& notice) {
  if (NoticeHasPlace(notice.kind)) {
    Console().WriteLineBreak();
    WriteConsoleLine(ErrorPlaceText(notice.lineNumber, notice.gamesStored));
  }
  Console().WriteLineBreak();
  WriteConsoleLine(NoticeText(notice));
  PressEnterToContinue();
}

// before + name + after, the name cut so that the whole stays a short text.
std::string NameMessage(std::string_view before, std::string_view name, std::string_view after) {
  // The fixed parts must fit the limit together, since this unsigned subtraction would wrap. With
  // code 2, "I/O Result : 002 Could not open " takes 32 of 255 characters and leaves 223 for the
  // name.
  const std::size_t room = kShortTextMax - before.size() - after.size();
  std::string message(before);
  message.append(name.substr(0, room)).append(after);
  return message;
}

std::string CouldNotOpen(int ioResult, std::string_view name) {
  // Capped before narrowing: 40000 shows as 32767 instead of wrapping to -25536.
  const int code = std::min(ioResult, int{std::numeric_limits<std::int16_t>::max()});
  return NameMessage(
      "I/O Result : " + ZeroPad(static_cast<std::int16_t>(code), 3) + " Could not open ", name, "");
}

}  // namespace

bool ReadAllGames(std::int16_t maxGames, TextFile& file, std::int16_t& gameCount,
                  GameRecord* table) {
  gameCount = 0;
  // A limit of 0 would mean every game to CollectionReading, and the table would overrun.
  if (maxGames < 1) return false;
  CollectionReading reading(file, {maxGames, MaxGameText});
  GameView game;
  ReaderNotice notice;
  for (;;) {
    switch (reading.Next(game, notice)) {
      case CollectionReading::Event::Game:
        // The text is copied because the view lasts only until the next call of Next.
        table[gameCount++] = {std::string(game.text), static_cast<std::int16_t>(game.moveOneOffset),
                              static_cast<std::int16_t>(game.moveTextLength), game.result};
        break;
      case CollectionReading::Event::Notice:
        ShowNotice(notice);
        break;
      case CollectionReading::Event::Ended:
        return gameCount > 0;
    }
  }
}

bool OpenForGames(TextFile& file, std::string_view fileName, std::string& message) {
  if (const IOResult opened = file.OpenForReading(fileName); !opened.Ok()) {
    message = CouldNotOpen(opened.Code(), fileName);
    return false;
  }
  if (file.AtEnd()) {
    message = NameMessage("File ", fileName, " does not hold any games");
    static_cast<void>(file.Close());
    return false;
  }
  return true;
}

bool OpenGameFile(TextFile& file, std::string_view fileName, std::string& message) {
  if (!OpenForGames(file, fileName, message)) return false;
  GameTable& table = StoredGamesForReader();
  table.Create();
  const bool stored = ReadAllGames(MaxGames, file, table.gameCount, table.Records());
  // A read that failed part way ended the file early: the games before it
  // are what the file holds.
  static_cast<void>(file.Close());
  if (!stored) {
    // The table stays created here, with gameCount 0.
    message = kNoGamesToGet;
    return false;
  }
  return true;
}

}  // namespace zorvex
