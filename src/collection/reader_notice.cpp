/*
 * Turns a notice into the text to show: NoticeLines puts the place line first for the kinds
 * NoticeHasPlace names, then adds NoticeText.
 */
#include "collection/reader_notice.h"

namespace zorvex {

std::string NoticeText(const ReaderNotice& notice) {
  switch (notice.kind) {
    case ReaderNotice::Kind::TooMuchText:
      return "Too much game text preceding terminator";
    case ReaderNotice::Kind::NoMoveOne:
      return "Move 1 not found";
    case ReaderNotice::Kind::TrailingText:
      return "Non-blank text follows last game";
    case ReaderNotice::Kind::GamesExceed:
      // Left to the return below, the one text that carries a number.
      break;
  }
  return "Games in file exceed " + std::to_string(notice.gamesStored) + ". Balance ignored.";
}

bool NoticeHasPlace(ReaderNotice::Kind kind) {
  return kind == ReaderNotice::Kind::TooMuchText || kind == ReaderNotice::Kind::NoMoveOne;
}

std::string ErrorPlaceText(std::int64_t lineNumber, std::int64_t gamesStored) {
  // Names the last game stored and the one after it: with 7 stored, "Game 7 or 8".
  return "Error in game text at or about Line " + std::to_string(lineNumber) + ", Game " +
         std::to_string(gamesStored) + " or " + std::to_string(gamesStored + 1);
}

std::string NoticeLines(const ReaderNotice& notice) {
  std::string lines;
  if (NoticeHasPlace(notice.kind)) {
    lines += "\n" + ErrorPlaceText(notice.lineNumber, notice.gamesStored) + "\n";
  }
  return lines + "\n" + NoticeText(notice) + "\n";
}

}  // namespace zorvex
