/*
 * Builds the display text for one stored game. GameInfoText finds where the moves start, takes an
 * excerpt from there or around a ply, and reads tag values from the part before it.
 * BuildSummaryLine joins those values and runs again with shortened names when the first line is
 * too long.
 */
#include "pgn/game_info.h"

#include <algorithm>
#include <string>

#include "movetext/ply_notation.h"
#include "pgn/game_start.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

constexpr const char* kNoNotation = "notation ???";
constexpr std::size_t kExcerptSource = 400;
constexpr std::size_t kLeadBeforeMove = 37;
constexpr std::size_t kExcerptWindow = 100;
constexpr std::size_t kTagSearch = 255;
constexpr std::size_t kNameMax = 31;
// The longest kept tag values.
constexpr std::size_t kTagValueMax = 31;
constexpr std::size_t kShortTagValueMax = 9;  // result, ECO code
constexpr std::size_t kOpeningMax = 63;
// The excerpt of the moves: from the start of the game, or around a ply.
constexpr std::size_t kGameStartExcerptMax = 160;
constexpr std::size_t kPlyExcerptMax = 80;
// A longer summary line is built again with shorter names.
constexpr std::size_t kSummaryLineMax = 80;

std::string Cut(std::string s, std::size_t max) {
  if (s.size() > max) s.resize(max);
  return s;
}

// The characters around the move of the ply (counted from the game's first
// move number): 37 before its number, 100 in all, less a leading word that
// was probably cut in two.
bool ExcerptAroundMove(const std::string& source, std::int16_t ply, const GameStart& start,
                       std::string& excerpt) {
  // For a game set up at move 20, before is 38 and ply 3 looks for "21.", from 2 + 19. Plies 3 and
  // 4 of an ordinary game both look for "2.".
  const std::int32_t before = 2 * (start.moveNumber - 1);
  const std::string number = std::to_string((ply + 1) / 2 + before / 2) + ".";
  const std::size_t found = source.find(number);
  if (found == std::string::npos) return false;
  const std::size_t begin = found < kLeadBeforeMove ? 0 : found - kLeadBeforeMove;
  std::string window = source.substr(begin, kExcerptWindow);
  const std::size_t blank = window.find(' ');
  const std::string_view firstWord = std::string_view(window).substr(0, blank);
  const std::string firstNumber = std::to_string(start.moveNumber) + ".";
  // A first word such as "1.e4", opening with the game's first number, is kept. Otherwise it goes
  // with its blank, and a window without a blank is emptied.
  if (!(firstWord.size() >= 2 && firstWord.starts_with(firstNumber))) {
    window.erase(0, blank == std::string::npos ? std::string::npos : blank + 1);
  }
  excerpt = PlyToText(static_cast<std::int16_t>(ply + before)) + ": " + window;
  return true;
}

// Blanks out the last word unless the excerpt ends like a move (a square, a
// castling written with zeros, a check or mate sign), then drops trailing
// blanks.
void DropCutLastWord(std::string& excerpt) {
  if (excerpt.empty()) return;
  const char last = excerpt.back();
  if (last == '#' || last == '+' || (last >= '0' && last <= '8')) return;
  // Turns "1.e4 e5 2.Nf" into "1.e4 e5" once trimmed; a single cut word leaves nothing.
  for (std::size_t i = excerpt.size(); i-- > 0;) {
    if (excerpt[i] == ' ') break;
    excerpt[i] = ' ';
  }
  TrimRight(excerpt);
}

GameTags ReadTags(std::string_view tagSection) {
  GameTags tags;
  const std::string site = Cut(GetTagValue("site", tagSection), kTagValueMax);
  const std::string event = Cut(GetTagValue("event", tagSection), kTagValueMax);
  // A site of 20 characters leaves 10 for the event after the joining blank.
  tags.site = Cut(site + " " + event, kTagValueMax);
  NormalizeBlanks(tags.site);
  tags.date = Cut(GetTagValue("date", tagSection), kTagValueMax);
  ReplaceEvery("", ".??", tags.date);
  tags.white = Cut(GetTagValue("white", tagSection), kTagValueMax);
  tags.black = Cut(GetTagValue("black", tagSection), kTagValueMax);
  tags.result = Cut(GetTagValue("result", tagSection), kShortTagValueMax);
  ReplaceFirst("1/2", "1/2-1/2", tags.result);
  tags.eco = Cut(GetTagValue("eco", tagSection), kShortTagValueMax);
  tags.opening = Cut(GetTagValue("opening", tagSection), kOpeningMax);
  return tags;
}

}  // namespace

std::string GetTagValue(std::string_view tagName, std::string_view tagSection) {
  const std::string_view section = tagSection.substr(0, kTagSearch);
  std::string name = "[" + std::string(tagName.substr(0, kNameMax));
  UpperCase(name);
  // Only this copy is upper-cased; the value is taken from section at the same positions and keeps
  // its letter case.
  std::string upper(section);
  UpperCase(upper);
  const std::size_t found = upper.find(name);
  if (found == std::string::npos) return {};

  std::size_t k = found + name.size();
  auto at = [&](std::size_t i) { return i < section.size() ? section[i] : '\0'; };
  while (at(k) == ' ') ++k;
  if (at(k) == ']') return {};
  // In [Site "Paris"] k stands on the opening quote and j stops at the closing one; then j steps
  // back to "s" and k on to "P". An empty pair of quotes leaves j below k, so the result is empty.
  std::size_t j = k + 1;
  while (j < kTagSearch && j < section.size() && section[j] != '"' && section[j] != ']') ++j;
  --j;
  if (at(k) == '"') ++k;
  if (j < k || k >= section.size()) return {};
  std::string value(section.substr(k, j - k + 1));
  NormalizeBlanks(value);
  if (value == "?") value.clear();
  return value;
}

std::string ShortenName(std::string_view name, int attempt) {
  std::string result(name);
  if (attempt > 1) {
    std::replace(result.begin(), result.end(), ',', ' ');
    std::replace(result.begin(), result.end(), '.', ' ');
    NormalizeBlanks(result);
    // On later attempts "Smith, John" becomes "Smith John", then "Smith"; a single word stays
    // whole.
    const std::size_t lastBlank = result.rfind(' ');
    if (lastBlank != std::string::npos) result.resize(lastBlank);
  }
  return Cut(std::move(result), kNameMax);
}

std::string BuildSummaryLine(const GameTags& tags, std::int64_t gameNumber, int attempt) {
  std::string line = "#" + std::to_string(gameNumber) + " " + ShortenName(tags.white, attempt) +
                     " - " + ShortenName(tags.black, attempt) + ", " +
                     ShortenName(tags.site, attempt) + ", " + tags.date + ", " + tags.result;
  if (!tags.eco.empty()) line += ", " + tags.eco;
  return Cut(std::move(line), kShortTextMax);
}

std::string GameInfoText(std::string_view gameText, std::int64_t gameNumber, std::int16_t ply) {
  const std::ptrdiff_t m = FindMovesStart(gameText);
  // Offset 0 is refused too: no tags would stand before the moves.
  if (m <= 0) return kNoNotation;
  const std::size_t moveOne = static_cast<std::size_t>(m);
  const GameStart start = StartOfGame(gameText);

  std::string source(gameText.substr(moveOne, kExcerptSource));
  // The excerpt helpers find word ends by ' ' alone, so line ends must become blanks first.
  std::replace(source.begin(), source.end(), '\r', ' ');
  const std::string_view tagSection = gameText.substr(0, moveOne);

  std::string excerpt;
  std::size_t limit = kGameStartExcerptMax;
  if (ply >= 1) {
    if (!ExcerptAroundMove(source, ply, start, excerpt)) return kNoNotation;
    limit = kPlyExcerptMax;
  } else {
    excerpt = source;
  }
  // Cut first, because the cut may split the word that DropCutLastWord then removes.
  excerpt = Cut(std::move(excerpt), limit);
  DropCutLastWord(excerpt);

  const GameTags tags = ReadTags(tagSection);
  std::string summary = BuildSummaryLine(tags, gameNumber, 1);
  // The second line is used whatever its length; date, result and ECO code stay unshortened.
  if (summary.size() > kSummaryLineMax) summary = BuildSummaryLine(tags, gameNumber, 2);

  std::string text = excerpt + "\r" + summary;
  // For a game without an opening name the line is added empty.
  if (ply >= 1) text += "\r" + tags.opening;
  return Cut(std::move(text), kGameInfoMax);
}

}  // namespace zorvex
