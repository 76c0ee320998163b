#pragma once
// The stored games of the open file. Record k is game number k everywhere in
// the program (game list, info text, saving). The table and its texts belong
// to the reader from one load to the next; everyone else reads them through
// StoredGames() and never changes them.
//
// A stored text has a fixed form that its readers rely on: blank-normalised
// non-empty lines joined by a single CR (no CR after the last line), no " ."
// and no ". ", ending with the result token, at most MaxGameText characters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pgn/result_tokens.h"

namespace zorvex {

inline constexpr std::int16_t MaxGames = 4000;
inline constexpr std::size_t MaxGameText = 9000;

// The moves of a game text: moveTextLength characters from moveOneOffset.
inline std::string_view MovesOf(std::string_view text, std::int32_t moveOneOffset,
                                std::int32_t moveTextLength) {
  const auto length = moveTextLength > 0 ? static_cast<std::size_t>(moveTextLength) : 0;
  return text.substr(static_cast<std::size_t>(moveOneOffset), length);
}

struct GameRecord {
  // The game text, an exact-size copy (c_str() gives it zero-terminated).
  std::string text;
  // Offset in text of the "1" that begins move 1.
  std::int16_t moveOneOffset = 0;
  // Offset, counted from moveOneOffset, of the character just before the
  // result token: text.size() - moveOneOffset - token length - 1.
  std::int16_t moveTextLength = 0;
  // The code of the token that ended the game.
  ResultCode result = kNoResult;

  std::string_view MoveText() const { return MovesOf(text, moveOneOffset, moveTextLength); }
};

class GameTable {
 public:
  // Records in use, 1..gameCount.
  std::int16_t gameCount = 0;

  // Whether the table has been created since the last FreeGameTable.
  bool Exists() const { return records_ != nullptr; }
  // Game number 1..gameCount.
  const GameRecord& Game(std::int16_t gameNumber) const {
    return records_[static_cast<std::size_t>(gameNumber - 1)];
  }

  // For the reader: room for MaxGames records, gameCount 0.
  void Create();
  // Records 1..MaxGames as a block for the reader to fill.
  GameRecord* Records() { return records_.get(); }
  void Release();

 private:
  std::unique_ptr<GameRecord[]> records_;
};

// The one table of the open file's games.
const GameTable& StoredGames();
// The same for the reader, which alone changes it.
GameTable& StoredGamesForReader();

// Releases every stored text and the table and sets gameCount to 0 (only the
// reset when no table exists).
void FreeGameTable();

}  // namespace zorvex
