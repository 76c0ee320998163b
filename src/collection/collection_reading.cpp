/*
 * Turns the statuses of a game reader into a stream of games and notices that finishes with Ended,
 * which Next then repeats until Restart. A positive maxGames_ stops it early, with one last
 * notice.
 */
#include "collection/collection_reading.h"

namespace zorvex {

bool NoticeOf(ReadStatus status, ReaderNotice::Kind& kind) {
  switch (status) {
    case ReadStatus::TooMuchText:
      kind = ReaderNotice::Kind::TooMuchText;
      return true;
    case ReadStatus::TrailingText:
      kind = ReaderNotice::Kind::TrailingText;
      return true;
    case ReadStatus::NoMoveOne:
      kind = ReaderNotice::Kind::NoMoveOne;
      return true;
    case ReadStatus::GameRead:
    case ReadStatus::FileEnded:
      break;
  }
  return false;
}

CollectionReading::CollectionReading(TextFile& file, const ReadingLimits& limits)
    : reading_(file, limits.textLimit), maxGames_(limits.maxGames) {}

void CollectionReading::Restart() {
  reading_.Restart();
  stored_ = 0;
  fileEnded_ = false;
  ended_ = false;
}

CollectionReading::Event CollectionReading::Next(GameView& game, ReaderNotice& notice) {
  while (!ended_) {
    // With maxGames_ 2, the call after the second game returns GamesExceed without reading
    // further, and the one after it Ended; 0 means no limit.
    const bool limitReached = maxGames_ > 0 && stored_ >= maxGames_;
    if (fileEnded_ || limitReached) {
      ended_ = true;
      if (!limitReached) break;
      notice = {ReaderNotice::Kind::GamesExceed, reading_.LineNumber(), maxGames_};
      return Event::Notice;
    }
    const ReadStatus status = reading_.ReadNextGame(game, fileEnded_);
    if (status == ReadStatus::GameRead) {
      ++stored_;
      // The file may have ended with this game: it is still handed over, and the next call acts on
      // fileEnded_.
      return Event::Game;
    }
    if (NoticeOf(status, notice.kind)) {
      notice.lineNumber = reading_.LineNumber();
      notice.gamesStored = stored_;
      return Event::Notice;
    }
  }
  return Event::Ended;
}

}  // namespace zorvex
