#pragma once
// A selection of games: the criteria read from the options that name them.
// A game is chosen when it meets every criterion given; a criterion given
// more than once is met by any of its values. No criterion chooses every
// game.
//
// The criteria are a plain value: read once, before the games are judged,
// and then only read (by every judging thread at the same time).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chess/board_snapshot.h"
#include "chess/chess_types.h"
#include "pgn/result_tokens.h"

namespace zorvex {

// An option of the selection as it is written on a command line.
struct SelectionOption {
  std::string_view name;
  // What its value is, for a usage text; empty for an option without one.
  std::string_view value;
  std::string_view meaning;
};

inline constexpr std::array<SelectionOption, 14> kSelectionOptions = {{
    {"--player", "TEXT", "the White or the Black tag contains TEXT (ASCII case ignored)"},
    {"--white", "TEXT", "the White tag contains TEXT"},
    {"--black", "TEXT", "the Black tag contains TEXT"},
    {"--tag", "NAME=TEXT", "the tag NAME contains TEXT (with no TEXT: the game has the tag)"},
    {"--result", "R", "the game ends with R: 1-0, 0-1, 1/2-1/2 or *"},
    {"--date", "FROM..TO",
     "the Date tag lies in the range (either end may be left out) or is "
     "the one date given"},
    {"--eco", "CODE[-CODE]", "the ECO tag is the code or lies in the range"},
    {"--elo", "N", "both Elo tags are at least N"},
    {"--plies", "MIN..MAX",
     "the game replays a number of plies in the range (either end may be "
     "left out) or the one number given"},
    {"--moves", "MOVES", "the game begins with these moves"},
    {"--position", "FEN", "the game reaches the placement with the side to move of the FEN"},
    {"--unique", "", "leaves out a game that replays to the positions of an earlier one"},
    {"--skip", "N", "leaves out the first N games that would be chosen"},
    {"--first", "N", "chooses at most N games"},
}};

// The option of that name, or nullptr.
const SelectionOption* FindSelectionOption(std::string_view name);

// A date or one end of a date range: its first `given` parts (year, month,
// day); 0 parts is an open end.
struct DateParts {
  std::array<std::int32_t, 3> parts{};
  int given = 0;
};

// An ECO code or one end of a range, by the characters given: "B", "B2" or
// "B20" (the letter upper case).
using EcoPrefix = std::string;

struct DateRange {
  DateParts from, to;
};

struct EcoRange {
  EcoPrefix from, to;
};

// Plies from min to max; max below 0 is no upper end.
struct PlyRange {
  std::int32_t min = 0;
  std::int32_t max = -1;
};

struct TagText {
  std::string name;
  // ASCII lower case.
  std::string text;
};

// The positions after each ply of the moves given, with en-passant marks
// cleared (as Position::CopyBoard(true) writes them).
struct MoveLine {
  std::string moves;
  std::vector<BoardSnapshot> positions;
};

// A placement with its side to move, and what rules the placement out of a
// game's later positions: pieces never come back once taken, and a pawn
// that has left its home square never returns to it.
struct TargetPosition {
  // Empty squares are three zero bytes.
  BoardSnapshot board;
  Colour side = kWhite;
  // Pieces of each side (White, Black), pawns of each side.
  std::array<std::int16_t, 2> pieces{};
  std::array<std::int16_t, 2> pawns{};
  // Board indexes (8 * (rank - 1) + file - 1) of the White pawns on rank 2
  // and the Black pawns on rank 7.
  std::vector<std::uint8_t> homePawns;
};

struct Criteria {
  // Texts in ASCII lower case; bytes outside ASCII as given.
  std::vector<std::string> players;
  std::vector<std::string> whites;
  std::vector<std::string> blacks;
  std::vector<TagText> tags;
  std::vector<ResultCode> results;
  std::vector<DateRange> dates;
  std::vector<EcoRange> ecos;
  std::vector<std::int32_t> elos;
  std::vector<PlyRange> plies;
  std::vector<MoveLine> moves;
  std::vector<TargetPosition> positions;
  bool unique = false;
  // Games that would be chosen and are left out, from the start.
  std::int64_t skip = 0;
  // The most games chosen; 0 is no limit.
  std::int64_t first = 0;
  bool skipGiven = false;
  bool firstGiven = false;

  // Whether the criteria choose every game.
  bool ChooseAll() const;
  // Whether a game's tags or result are looked at.
  bool LooksAtTags() const;
  // Whether judging replays games: a criterion on the replayed positions or
  // their count, or --unique.
  bool Replays() const;
};

// Adds the criterion of one option (kSelectionOptions) with its value; the
// value of --unique is not looked at. False when the value does not read:
// message is then a usage message that names it, and the criteria are as they
// were. --moves replays the moves given under an ErrorReporterScope of its
// own, so criteria are read before any replay of games begins.
bool AddCriterion(Criteria& criteria, std::string_view option, std::string_view value,
                  std::string& message);

}  // namespace zorvex
