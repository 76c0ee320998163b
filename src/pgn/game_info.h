#pragma once
// The description of a game shown when the user points at it: a stretch of
// its moves around a ply, a summary line built from its tags, and the name of
// its opening. Tags are read from the stored text on demand only.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

inline constexpr std::size_t kGameInfoMax = 255;

// The tag values the description uses, each cut to its longest kept length.
struct GameTags {
  std::string site;     // site and event, 31
  std::string date;     // 31, without ".??"
  std::string white;    // 31
  std::string black;    // 31
  std::string result;   // 9, "1/2-1/2" shown as "1/2"
  std::string eco;      // 9
  std::string opening;  // 63
};

// The description of the stored game text at a ply (0 or less: the start of
// the game), at most 255 characters, lines separated by CR. "notation ???"
// when the game has no tags, move 1 cannot be found, or the ply's move number
// does not occur within the first 400 characters of the moves. The ply is a
// cell of the game's grid row: for a game set up from a FEN, ply 1 is its
// first move number's White move (game_start.h), and the moves are shown
// from that number.
std::string GameInfoText(std::string_view gameText, std::int64_t gameNumber, std::int16_t ply);

// The value of the first tag whose name begins with tagName (without regard
// to case), searched within the first 255 characters of tagSection.
std::string GetTagValue(std::string_view tagName, std::string_view tagSection);

// The name cut to 31 characters on attempt 1; on later attempts without its
// last word (commas and dots count as blanks).
std::string ShortenName(std::string_view name, int attempt);

std::string BuildSummaryLine(const GameTags& tags, std::int64_t gameNumber, int attempt);

}  // namespace zorvex
