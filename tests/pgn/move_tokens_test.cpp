#include "pgn/move_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pgn/game_length.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

// A stored game text: tag line, CR, the move lines joined by CR, result last.
struct StoredText {
  std::string text;
  std::int16_t moveOneOffset;
  std::int16_t moveTextLength;
};

StoredText Stored(const std::string& moves, const std::string& result) {
  StoredText s;
  const std::string tags = "[Event \"Test\"]\r";
  s.text = tags + moves + " " + result;
  s.moveOneOffset = static_cast<std::int16_t>(tags.size());
  s.moveTextLength = static_cast<std::int16_t>(s.text.size() - tags.size() - result.size() - 1);
  return s;
}

std::vector<std::string> Split(const StoredText& s, std::int16_t plyLimit = 255) {
  auto work = std::make_unique<ReplayWorkArea>();
  const std::int16_t count =
      SplitMoveText(plyLimit, s.text, s.moveOneOffset, s.moveTextLength, *work);
  std::vector<std::string> tokens;
  for (std::int16_t k = 1; k <= count; ++k) {
    tokens.emplace_back(work->moveTokens[static_cast<std::size_t>(k)].View());
  }
  return tokens;
}

using Tokens = std::vector<std::string>;

TEST(SplitMoveText, MoveNumberForms) {
  struct Case {
    const char* moves;
    Tokens tokens;
  } cases[] = {
      {"1.e4 e5 2.Nf3 Nc6 3.Bb5", {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
      {"1 e4 e5 2 Nf3", {"e4", "e5", "Nf3"}},
      // A number at a line end belongs to the move on the next line.
      {"1.e4 e5 2.\rNf3 Nc6", {"e4", "e5", "Nf3", "Nc6"}},
      {"1.e4 e5\r2.Nf3", {"e4", "e5", "Nf3"}},
      // A black move followed by a word that is no number: White moves on.
      {"1.e4 e5 Nf3 Nc6 0-0", {"e4", "e5", "Nf3", "Nc6", "0-0"}},
      // Comments are words like any other.
      {"1.e4 {best by test} e5", {"e4", "{best", "by", "test}", "e5"}},
      // Tokens are cut to 8 characters.
      {"1.e4 exd8=Q+!?", {"e4", "exd8=Q+!"}},
      // A number ends at its first dot: the dots that follow start the move.
      {"1.e4 e5 2...Nf6", {"e4", "e5", "..Nf6"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Split(Stored(c.moves, "1-0")), c.tokens) << c.moves;
  }
}

TEST(SplitMoveText, PlyLimitStopsAfterAStoredToken) {
  std::string moves;
  for (int n = 1; n <= 30; ++n) moves += std::to_string(n) + ".Nf3 Nf6 ";
  moves.pop_back();
  const StoredText s = Stored(moves, "*");
  EXPECT_EQ(Split(s, 10).size(), 10u);
  EXPECT_EQ(Split(s, 255).size(), 60u);
  EXPECT_EQ(Split(s, 0), Tokens{"Nf3"});
  EXPECT_EQ(Split(s, -5), Tokens{"Nf3"});
}

TEST(SplitMoveText, OneMoveGame) {
  EXPECT_EQ(Split(Stored("1.e4", "1-0")), Tokens{"e4"});
  EXPECT_EQ(Split(Stored("1.e4 e5", "1/2-1/2")), (Tokens{"e4", "e5"}));
}

// The splitting as its steps read, character by character: copy the moves,
// join a number at a line end to the next line, blanks for the other CRs,
// then the three states.
std::vector<std::string> SplitByTheSteps(const StoredText& s) {
  std::string text = s.text.substr(static_cast<std::size_t>(s.moveOneOffset));
  std::size_t end = static_cast<std::size_t>(s.moveTextLength);
  for (std::size_t at = text.find(".\r"); at != std::string::npos; at = text.find(".\r")) {
    text.erase(at + 1, 1);
    --end;
  }
  for (char& c : text) c = c == '\r' ? ' ' : c;
  std::vector<std::string> tokens;
  int state = 0;
  std::string token;
  for (std::size_t i = 0; i <= end; ++i) {
    const char c = text[i];
    if (state == 0) {
      if (c == ' ' || c == '.') {
        token.clear();
        state = 1;
      }
      continue;
    }
    if (c != ' ' && i != end) {
      token += c;
      continue;
    }
    tokens.push_back(token.substr(0, 8));
    token.clear();
    if (state == 1) {
      state = 2;
      continue;
    }
    bool number = i != end;
    for (std::size_t j = i + 1; number && j < end; ++j) {
      if (text[j] == '.' || text[j] == ' ') break;
      number = text[j] >= '0' && text[j] <= '9';
    }
    state = number ? 0 : 1;
  }
  return tokens;
}

// Random move texts in every form the splitting distinguishes: numbers with
// and without dots, Black's resumed numbers, numbers at line ends, long
// words, words that look like numbers.
TEST(SplitMoveText, SplitsAsItsStepsRead) {
  const std::vector<std::string> words = {"e4",          "Nf3",   "O-O",       "0-0", "exd5",
                                          "Qxf7+",       "a8=Q#", "{comment}", "$14", "1-0",
                                          "abcdefghijk", "12",    "7",         "...", "e8Q"};
  std::mt19937 random(3);
  for (int round = 0; round < 3000; ++round) {
    std::string moves = "1.";
    for (int n = 1, count = 1 + static_cast<int>(random() % 40); n <= count; ++n) {
      moves += words[random() % words.size()];
      const auto gap = random() % 8;
      moves += gap == 0   ? "\r"
               : gap == 1 ? " " + std::to_string(n) + ".\r"
               : gap == 2 ? " " + std::to_string(n) + "..."
               : gap == 3 ? " " + std::to_string(n) + " "
                          : " ";
      if (moves.back() == ' ' && random() % 3 == 0) moves += std::to_string(n) + ".";
    }
    while (moves.back() == ' ' || moves.back() == '\r') moves.pop_back();
    const StoredText stored = Stored(moves, "*");
    ASSERT_EQ(Split(stored, 4000), SplitByTheSteps(stored)) << moves;
  }
}

// The splitting one character at a time, as plainly as it reads: the whole
// rest of the text copied with its lines joined, the end moved back by the
// CRs left out, then the three states.
std::vector<std::string> SplitOneByOne(std::int16_t plyLimit, const std::string& gameText,
                                       std::int16_t moveOneOffset, std::int16_t moveTextLength) {
  const std::size_t offset = static_cast<std::size_t>(std::max<std::int16_t>(moveOneOffset, 0));
  if (offset >= gameText.size() || moveTextLength < 0) return {};
  std::string text;
  const std::size_t whole = std::min(gameText.size() - offset, kGameTextBuffer - 1);
  for (std::size_t i = offset; i < offset + whole; ++i) {
    const char c = gameText[i];
    if (c != '\r') {
      text += c;
    } else if (text.empty() || text.back() != '.') {
      text += ' ';
    }
  }
  const std::size_t removed = whole - text.size();
  std::size_t end = static_cast<std::size_t>(moveTextLength);
  end = removed > end ? 0 : end - removed;
  if (end >= text.size()) end = text.empty() ? 0 : text.size() - 1;
  const int limit = std::min<int>(plyLimit, static_cast<int>(kMaxMoveTokens));
  std::vector<std::string> tokens;
  int state = 0;
  for (std::size_t i = 0; i <= end && !text.empty();) {
    if (state == 0) {
      while (i <= end && text[i] != ' ' && text[i] != '.') ++i;
      if (i > end) break;
      state = 1;
      ++i;
      continue;
    }
    std::size_t stop = i;
    while (stop < end && text[stop] != ' ') ++stop;
    tokens.push_back(text.substr(i, std::min<std::size_t>(stop - i, 8)));
    if (static_cast<int>(tokens.size()) >= limit || tokens.size() >= kMaxMoveTokens) break;
    state = state == 1 ? 2 : MoveNumberFollows(text.c_str(), stop, end) ? 0 : 1;
    i = stop + 1;
  }
  return tokens;
}

// Texts of every length up to past the buffer, made of the characters the
// splitting tells apart (and bytes it does not), with offsets, ends and
// limits in and out of range: the split is the plain one's, token for token.
TEST(SplitMoveText, SplitsAsTheCharacterByCharacterReading) {
  const std::string alphabet = std::string(" \r..12e4Nf3xQ#-", 15) + '\0' + "\xFF\t\n";
  std::mt19937 random(14);
  auto work = std::make_unique<ReplayWorkArea>();
  for (int round = 0; round < 4000; ++round) {
    const std::size_t size = round % 50 == 0 ? 8990 + random() % 40 : random() % 300;
    const auto offset = static_cast<std::int16_t>(static_cast<int>(random() % 40) - 5);
    std::string text(static_cast<std::size_t>(std::max<int>(offset, 0)), 'x');
    // Two blanks never meet once the lines are joined, as in a stored text
    // (the splitting halts on them).
    char joined = '\0';
    for (std::size_t i = 0; i < size; ++i) {
      // Runs of one character too: CRs after a dot, blanks, digits.
      const char c = alphabet[random() % alphabet.size()];
      for (auto n = random() % 8 == 0 ? 1 + random() % 4 : 1; n > 0; --n) {
        const char next = c == '\r' && joined == '.' ? '.' : c == '\r' ? ' ' : c;
        if (next == ' ' && joined == ' ') break;
        text += c;
        joined = next;
      }
    }
    const auto span = static_cast<int>(text.size()) + 20;
    const auto end = static_cast<std::int16_t>(static_cast<int>(random() % span) - 10);
    const auto limit =
        static_cast<std::int16_t>(random() % 4 == 0 ? static_cast<int>(random() % 10) - 2
                                                    : 4600 - static_cast<int>(random() % 200));
    std::vector<std::string> tokens;
    const std::int16_t count = SplitMoveText(limit, text, offset, end, *work);
    for (std::int16_t k = 1; k <= count; ++k) {
      tokens.emplace_back(work->moveTokens[static_cast<std::size_t>(k)].View());
    }
    ASSERT_EQ(tokens, SplitOneByOne(limit, text, offset, end))
        << "round " << round << ", offset " << offset << ", end " << end << ", limit " << limit;
  }
}

TEST(MoveNumberFollows, Words) {
  struct Case {
    const char* text;
    bool follows;
  } cases[] = {{" 2.Nf3 x", true}, {" 2 Nf3 x", true}, {" Nf3 x", false},
               {" 0-0 x", false},  {" 12. x", true},   {" 12", true}};
  for (const Case& c : cases) {
    const std::string text = c.text;
    const std::size_t end = text.size() - (text.back() == 'x' ? 2 : 0);
    EXPECT_EQ(MoveNumberFollows(text.c_str(), 0, end), c.follows) << '"' << c.text << '"';
  }
  EXPECT_FALSE(MoveNumberFollows(" 2.Nf3", 0, 0));
}

TEST(MoveNumberFollows, MalformedTextEndsTheProgram) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"x2.Nf3", "Logic (Tarnvel) 375"}, {"  2.Nf3", "Logic 376"}};
  for (const Case& c : cases) {
    testing::ScriptedConsole console({""});
    EXPECT_EQ(testing::HaltCodeOf([&] { MoveNumberFollows(c.text, 0, 6); }), 0);
    EXPECT_NE(console.Transcript().find(std::string("Terminating Error: ") + c.message),
              std::string::npos);
  }
}

TEST(GameLength, CountsFromTheLastMoveNumber) {
  struct Case {
    std::string text;
    int plies;
  } cases[] = {
      {Stored("1.e4", "1-0").text, 1},
      {Stored("1.e4 e5", "1-0").text, 2},
      {Stored("22.Qd2 Rf8 23.Kh1 Kg7", "1-0").text, 46},
      {Stored("22.Qd2 Rf8 23.Kh1", "1-0").text, 45},
      // "2...Nc6" begins with a move number, so it counts as White's move.
      {Stored("1.e4 e5 2.Nf3\r2...Nc6", "*").text, 3},
      {Stored("99.Kh1", "1/2-1/2").text, 197},
      // Without tags the backward walk reaches the start of the text.
      {"1.e4 1-0", 1},
      {"1.e4 e5 1-0", 0},
      // The last words carry no move number.
      {Stored("1.e4 e5 Nf3", "*").text, 0},
      {Stored("1.e4 e5 {end} Nf3", "*").text, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameLength(c.text), c.plies) << c.text;
  }
}

}  // namespace
}  // namespace zorvex
