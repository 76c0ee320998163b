/*
 * Turns the selection's options, one name and value at a time, into the lists and counts of a
 * Criteria. AddCriterion picks the reader for the option, and the reader checks the value and
 * converts it to the form that is stored: lower-case text, a result code, a range, or the boards
 * of a replayed line of moves. A refused value gives false and a message that names the option and
 * the value. ChooseAll, LooksAtTags and Replays then tell from the filled Criteria what kind of
 * work the selection asks for.
 */
#include "selection/criteria.h"

#include <algorithm>
#include <utility>

#include "pgn/dot_spacing.h"
#include "pgn/replay.h"
#include "program/error_report.h"
#include "selection/criterion_values.h"
#include "selection/fen_position.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

constexpr std::int64_t kMostGames = 1'000'000'000'000;
constexpr std::int64_t kHighestElo = 9999;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Only A to Z change; other bytes, such as those of accented letters, stay as they are whatever
  // the locale.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

// '<option> needs <what>, not '<value>''.
std::string Needs(std::string_view option, std::string_view what, std::string_view value) {
  std::string message(option);
  message += " needs ";
  message += what;
  message += ", not '";
  message += value;
  message += "'";
  return message;
}

bool IsTagNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
}

// 'NAME=TEXT' with a name of letters, digits and "_"; an empty text is met
// by every game that has the tag.
bool ReadTagText(std::string_view value, TagText& tag) {
  // The first '=' divides the two, so 'Event=a=b' gives the name 'Event' and the text 'a=b'.
  const std::size_t equals = value.find('=');
  if (equals == 0 || equals == std::string_view::npos) return false;
  const std::string_view name = value.substr(0, equals);
  if (!std::all_of(name.begin(), name.end(), IsTagNameCharacter)) return false;
  tag.name.assign(name);
  // Only the text is put in lower case; the name keeps the case it was given in.
  tag.text = Lower(value.substr(equals + 1));
  return true;
}

// Takes just these four spellings, not the wider ResultTokens table: '1/2' ends a game in a file
// but is refused here.
bool ReadResult(std::string_view value, ResultCode& result) {
  static constexpr std::array<ResultToken, 4> kResults = {{
      {"1-0", kWhiteWon},
      {"0-1", kBlackWon},
      {"1/2-1/2", kDrawn},
      {"*", kNoResult},
  }};
  for (const ResultToken& row : kResults) {
    if (value == row.token) {
      result = row.code;
      return true;
    }
  }
  return false;
}

// '12.', '12...' or '12'.
bool IsMoveNumber(std::string_view word) {
  // The first character must be a digit, or a word of dots alone would pass as a number.
  return !word.empty() && IsDigit(word.front()) &&
         std::all_of(word.begin(), word.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

// The moves as the program reads a game's moves: a game text of the moves
// alone, blanks and dots closed up as a file's lines are, replayed from the
// initial position. A text that does not begin with a move number begins
// with move 1; a move number or a result token at its end is left out. On a
// move that cannot be played, badMove is the replay's message.
bool ReadMoveLine(std::string_view value, MoveLine& line, std::string& badMove) {
  std::string text(value);
  // Line breaks become blanks first, so that moves given over several lines are read as one line.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  NormalizeBlanks(text);
  // CloseUpDots works in place and returns the new length, which the string must be cut to.
  text.resize(CloseUpDots(text.data(), text.size()));
  const std::size_t lastWord = text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1;
  if (IsMoveNumber(std::string_view(text).substr(lastWord))) {
    // Takes the blank before the number along: '1.e4 c5 2.' becomes '1.e4 c5'. A text that is a
    // number alone becomes empty and is refused below.
    text.erase(lastWord == 0 ? 0 : lastWord - 1);
  }
  if (text.empty()) return false;
  // 'e4 c5' becomes '1.e4 c5'.
  if (!IsDigit(text.front())) text.insert(0, "1.");
  ResultCode result = kNoResult;
  std::int16_t tokenLength = 0;
  // The length taken below leaves out a result token, so a text without one gets '*'. A token the
  // user gave, such as '1-0', stays and sets tokenLength.
  if (!IsTerminatorLine(text, BuildAllTokens(), result, tokenLength)) {
    text += " *";
    tokenLength = 1;
  }
  // The moves end before the blank and the token: '1.e4 c5 *' has 9 characters, less 1 and 1 gives
  // 7, the length of '1.e4 c5'.
  const GameView game{text, 0, static_cast<std::int32_t>(text.size()) - tokenLength - 1, result};

  // Declared before the replayer, so that ErrorReporter is set for as long as the replayer lives.
  const ErrorReporterScope reporter;
  GameReplayer replayer;
  std::vector<BoardSnapshot> positions;
  const ReplayOutcome outcome =
      replayer.ReplayEach(kEveryPly, game, [&positions](std::int16_t, const Position& position) {
        position.CopyBoard(true, positions.emplace_back());
      });
  if (!outcome.ok) {
    badMove = outcome.message;
    return false;
  }
  // A replay that found no move to play is ok as well, but gives no position to look for.
  if (positions.empty()) return false;
  // The line keeps the moves as the user wrote them, not the text rewritten above, and is filled
  // only once everything has succeeded.
  line.moves.assign(value);
  line.positions = std::move(positions);
  return true;
}

// The count of --skip or --first, at least `least`; each is given once.
bool ReadCountOnce(std::string_view option, std::string_view value, bool& given, std::int64_t least,
                   std::int64_t& count, std::string& message) {
  // A flag of its own is needed because 0 is a valid count for --skip, so the count cannot tell
  // whether the option was given.
  if (given) {
    message =
        std::string(option) + " may be given only once, not again as '" + std::string(value) + "'";
    return false;
  }
  std::int64_t read = 0;
  // With least 1, as for --first, a count of 0 is refused; with least 0, as for --skip, it is
  // accepted.
  if (!ReadCount(value, kMostGames, read) || read < least) {
    message = Needs(
        option, least > 0 ? "a number of games above 0 such as 10" : "a number of games such as 10",
        value);
    return false;
  }
  given = true;
  count = read;
  return true;
}

}  // namespace

const SelectionOption* FindSelectionOption(std::string_view name) {
  const auto found = std::find_if(kSelectionOptions.begin(), kSelectionOptions.end(),
                                  [name](const SelectionOption& o) { return o.name == name; });
  // The pointer is to the table's own entry; an unknown name gives nullptr.
  return found == kSelectionOptions.end() ? nullptr : &*found;
}

// A count of 0 is the same as none, so '--skip 0' alone still chooses every game. A new criterion
// must be counted here or in one of the two functions below, or a selection by it alone would pass
// for one without criteria.
bool Criteria::ChooseAll() const {
  return !LooksAtTags() && !Replays() && results.empty() && skip == 0 && first == 0;
}

bool Criteria::LooksAtTags() const {
  return !players.empty() || !whites.empty() || !blacks.empty() || !tags.empty() ||
         !dates.empty() || !ecos.empty() || !elos.empty();
}

bool Criteria::Replays() const {
  return !plies.empty() || !moves.empty() || !positions.empty() || unique;
}

// Each value is read into a local and stored only when it is good, so a refused one leaves the
// criteria as they were. Options given again add to their list, except --skip and --first, which
// are refused the second time. The message is set only when the result is false.
bool AddCriterion(Criteria& criteria, std::string_view option, std::string_view value,
                  std::string& message) {
  if (option == "--player" || option == "--white" || option == "--black") {
    if (value.empty()) {
      message = Needs(option, "a name or a part of one", value);
      return false;
    }
    // A reference, so that the text is added to the chosen list of the criteria and not to a copy.
    auto& texts = option == "--player"  ? criteria.players
                  : option == "--white" ? criteria.whites
                                        : criteria.blacks;
    texts.push_back(Lower(value));
    return true;
  }
  if (option == "--tag") {
    TagText tag;
    if (!ReadTagText(value, tag)) {
      message = Needs(option, "NAME=TEXT such as Event=Olympiad", value);
      return false;
    }
    criteria.tags.push_back(std::move(tag));
    return true;
  }
  if (option == "--result") {
    ResultCode result = kNoResult;
    if (!ReadResult(value, result)) {
      message = Needs(option, "1-0, 0-1, 1/2-1/2 or *", value);
      return false;
    }
    criteria.results.push_back(result);
    return true;
  }
  if (option == "--date") {
    DateRange range;
    if (!ReadDateRange(value, range)) {
      message = Needs(option, "a date or range such as 1960..1969.06", value);
      return false;
    }
    criteria.dates.push_back(range);
    return true;
  }
  if (option == "--eco") {
    EcoRange range;
    if (!ReadEcoRange(value, range)) {
      message = Needs(option, "an ECO code or range such as B20-B99", value);
      return false;
    }
    criteria.ecos.push_back(std::move(range));
    return true;
  }
  if (option == "--elo") {
    std::int64_t elo = 0;
    if (!ReadCount(value, kHighestElo, elo)) {
      message = Needs(option, "a rating such as 2500", value);
      return false;
    }
    criteria.elos.push_back(static_cast<std::int32_t>(elo));
    return true;
  }
  if (option == "--plies") {
    PlyRange range;
    if (!ReadPlyRange(value, range)) {
      message = Needs(option, "a number or range of plies such as 40..80", value);
      return false;
    }
    criteria.plies.push_back(range);
    return true;
  }
  if (option == "--moves") {
    MoveLine line;
    std::string badMove;
    if (!ReadMoveLine(value, line, badMove)) {
      message = Needs(option,
                      "moves that can be played from the initial position such as "
                      "'1.e4 c5 2.Nf3'",
                      value);
      // badMove is empty when the text was refused without a failed replay, for instance because
      // it held no moves; the brackets are then left out.
      if (!badMove.empty()) message += " (" + badMove + ")";
      return false;
    }
    criteria.moves.push_back(std::move(line));
    return true;
  }
  if (option == "--position") {
    TargetPosition target;
    if (!ReadFenPosition(value, target)) {
      message = Needs(option,
                      "a FEN of the placement and the side to move such as "
                      "'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b'",
                      value);
      return false;
    }
    criteria.positions.push_back(std::move(target));
    return true;
  }
  if (option == "--unique") {
    // The value is not looked at, and giving the option again changes nothing.
    criteria.unique = true;
    return true;
  }
  if (option == "--skip") {
    return ReadCountOnce(option, value, criteria.skipGiven, 0, criteria.skip, message);
  }
  if (option == "--first") {
    return ReadCountOnce(option, value, criteria.firstGiven, 1, criteria.first, message);
  }
  // Reached by a name that no branch above compares equal to, so a new option needs a branch of
  // its own here.
  message = "'" + std::string(option) + "' is not an option of the selection";
  return false;
}

}  // namespace zorvex
