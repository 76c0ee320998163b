#include "pgn/game_file_reader.h"

#include <algorithm>
#include <limits>
#include <string>

#include "errors/console.h"
#include "errors/io_result.h"
#include "errors/termination.h"
#include "errors/text_utils.h"
#include "pgn/game_reading.h"

namespace zorvex {

namespace {

// A notice after an empty line, followed by the console pause.
void Notice(std::string_view line) {
  Console().WriteLineBreak();
  WriteConsoleLine(line);
  PressEnterToContinue();
}

void ReportFault(const GameReading& reading, ReadStatus status) {
  switch (status) {
    case ReadStatus::TooMuchText:
      reading.ReportErrorPlace();
      Notice("Too much game text preceding terminator");
      break;
    case ReadStatus::TrailingText:
      Notice("Non-blank text follows last game");
      break;
    case ReadStatus::NoMoveOne:
      reading.ReportErrorPlace();
      Notice("Move 1 not found");
      break;
    case ReadStatus::GameRead:
    case ReadStatus::FileEnded:
      break;
  }
}

// before + name + after, the name cut so that the whole stays a short text.
std::string NameMessage(std::string_view before, std::string_view name, std::string_view after) {
  const std::size_t room = kShortTextMax - before.size() - after.size();
  std::string message(before);
  message.append(name.substr(0, room)).append(after);
  return message;
}

std::string CouldNotOpen(int ioResult, std::string_view name) {
  const int code = std::min(ioResult, int{std::numeric_limits<std::int16_t>::max()});
  return NameMessage(
      "I/O Result : " + ZeroPad(static_cast<std::int16_t>(code), 3) + " Could not open ", name, "");
}

}  // namespace

bool ReadAllGames(std::int16_t maxGames, TextFile& file, std::int16_t& gameCount,
                  GameRecord* table) {
  gameCount = 0;
  GameReading reading(file, gameCount);
  NextGame next;
  bool fileEnded = false;
  while (!fileEnded && gameCount < maxGames) {
    if (reading.ReadNextGame(next)) {
      table[gameCount] = std::move(next.record);
      ++gameCount;
    } else {
      ReportFault(reading, next.status);
    }
    fileEnded = next.fileEnded;
  }
  if (gameCount == 0) return false;
  if (gameCount >= maxGames) {
    Notice("Games in file exceed " + std::to_string(maxGames) + ". Balance ignored.");
  }
  return true;
}

bool OpenGameFile(TextFile& file, std::string_view fileName, std::string& message) {
  file.OpenForReading(fileName);
  if (const int ioResult = TakeIOResult(); ioResult != 0) {
    message = CouldNotOpen(ioResult, fileName);
    return false;
  }
  if (file.AtEnd()) {
    message = NameMessage("File ", fileName, " does not hold any games");
    file.Close();
    return false;
  }
  GameTable& table = StoredGamesForReader();
  table.Create();
  const bool stored = ReadAllGames(MaxGames, file, table.gameCount, table.Records());
  file.Close();
  // A read that failed part way ended the file early; its code must not stay
  // pending, or the next file operation (a save) would silently do nothing.
  TakeIOResult();
  if (!stored) {
    message = "No games to get";
    return false;
  }
  return true;
}

}  // namespace zorvex
