#pragma once
// Games read from a file for a batch of work: their texts one after another
// in one buffer, and the reader's notices between them, in file order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collection/reader_notice.h"
#include "pgn/game_reading.h"

namespace zorvex {

struct ReadGames {
  struct Game {
    // As the reader stores the games, from 1.
    std::int64_t number = 0;
    std::size_t offset = 0;  // in texts
    std::size_t length = 0;
    std::int32_t moveOneOffset = 0;
    std::int32_t moveTextLength = 0;
    ResultCode result = kNoResult;
  };
  struct NoticeAt {
    std::size_t beforeGame = 0;  // index in games
    ReaderNotice notice;
  };

  std::string texts;
  std::vector<Game> games;
  std::vector<NoticeAt> notices;

  // A chunk of the file still to be split, as the file holds it: it starts
  // where the reading of games starts afresh and ends after a line end (or
  // where the text ends).
  std::string chunkText;
  // The chunk's place among the chunks, from 0; -1 once the games are read
  // and numbered.
  std::int64_t chunk = -1;
  // The file's lines the batch took, once it is read or split.
  std::int64_t lineCount = 0;

  GameView View(const Game& game) const {
    return {std::string_view(texts).substr(game.offset, game.length), game.moveOneOffset,
            game.moveTextLength, game.result};
  }
  void Clear();
  // Stores a game read, numbered `number`.
  void Add(std::int64_t number, const GameView& game);

  // Calls notice(ReaderNotice) and game(index) in file order.
  template <class OnNotice, class OnGame>
  void InFileOrder(OnNotice&& notice, OnGame&& game) const {
    std::size_t next = 0;
    for (std::size_t index = 0; index <= games.size(); ++index) {
      for (; next < notices.size() && notices[next].beforeGame == index; ++next) {
        notice(notices[next].notice);
      }
      if (index < games.size()) game(index);
    }
  }
};

}  // namespace zorvex
