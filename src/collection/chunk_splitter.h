#pragma once
// The splitting of a chunk of a file into its games and notices, on the
// thread that goes on to work on them. The games are numbered from the
// chunk's start and the notices placed at its lines: what the chunks before
// it hold is added once they are split.

#include <cstddef>

#include "collection/collection_reading.h"
#include "collection/held_text_file.h"
#include "collection/read_games.h"

namespace zorvex {

class ChunkSplitter {
 public:
  explicit ChunkSplitter(std::size_t textLimit);

  // Reads batch.chunkText into the batch's games and notices and sets its
  // lineCount.
  void Split(ReadGames& batch);

 private:
  HeldTextFile file_;
  CollectionReading reading_;
};

}  // namespace zorvex
