/*
 * Splits one chunk of text after another with a single in-memory file and reading, numbering each
 * chunk's games from its own start.
 */
#include "collection/chunk_splitter.h"

namespace zorvex {

ChunkSplitter::ChunkSplitter(std::size_t textLimit) : reading_(file_, {0, textLimit}) {}

void ChunkSplitter::Split(ReadGames& batch) {
  file_.Show(batch.chunkText);
  static_cast<void>(file_.OpenForReading(""));  // text in memory always opens
  // Without this the reading would still be ended from the chunk before, and Next would return
  // Ended at once.
  reading_.Restart();
  GameView game;
  ReaderNotice notice;
  for (;;) {
    switch (reading_.Next(game, notice)) {
      case CollectionReading::Event::Game:
        batch.Add(reading_.GamesStored(), game);
        break;
      case CollectionReading::Event::Notice:
        batch.notices.push_back({batch.games.size(), notice});
        break;
      case CollectionReading::Event::Ended:
        batch.lineCount = file_.LinesTaken();
        static_cast<void>(file_.Close());
        return;
    }
  }
}

}  // namespace zorvex
