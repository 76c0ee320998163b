#include "collection/collection_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "collection/game_batch.h"
#include "collection/game_store.h"
#include "text/memory_text_file.h"

namespace zorvex {
namespace {

// What the listener hears, in order, as lines: the positions, and the
// notices and bad games, as the command line writes them to two streams.
class Transcript final : public CheckListener {
 public:
  void Notice(const ReaderNotice& notice) override { heard += "notice " + NoticeLines(notice); }
  void BadGame(std::int64_t number, std::string_view message) override {
    heard += "game " + std::to_string(number) + ": " + std::string(message) + "\n";
  }
  void PositionLines(std::string_view text) override { positions += text; }

  std::string positions;
  std::string heard;
};

// "<game>.<ply> <colour> <key>".
class GameAndPly final : public PositionWriter {
 public:
  void Write(std::string& out, const ReplayedPosition& position) override {
    out += std::to_string(position.gameNumber) + "." + std::to_string(position.ply) + " " +
           std::to_string(position.colour) + " " + std::to_string(position.key) + "\n";
  }
};

std::unique_ptr<PositionWriter> WriteGameAndPly() { return std::make_unique<GameAndPly>(); }

CollectionCheck Check(TextFile& file, const CheckOptions& options, Transcript& transcript,
                      const PositionWriterMaker& writer = {}) {
  std::string message;
  EXPECT_TRUE(OpenForGames(file, "", message)) << message;
  const CollectionCheck check = CheckCollection(file, options, transcript, writer);
  EXPECT_TRUE(file.Close().Ok());
  return check;
}

// The text as a file, checked with the positions written.
CollectionCheck CheckText(const std::string& text, const CheckOptions& options,
                          Transcript& transcript) {
  MemoryTextFile file(text);
  return Check(file, options, transcript, WriteGameAndPly);
}

CheckOptions OnThreads(int jobs) {
  CheckOptions options;
  options.jobs = jobs;
  return options;
}

CheckOptions WindowOptions() {
  CheckOptions options;
  options.reading.maxGames = MaxGames;
  options.plyLimit = kMaxReplayPlies;
  return options;
}

// Where two texts first differ, in both, or nothing.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto [first, second] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (first == a.end() && second == b.end()) return "";
  const auto at = static_cast<std::size_t>(first - a.begin());
  const std::size_t from = at < 100 ? 0 : at - 100;
  return "'" + a.substr(from, 200) + "' against '" + b.substr(from, 200) + "'";
}

// Knight moves out and back, legal for as long as they go on, with a result.
std::string KnightGame(int fullMoves, const std::string& result) {
  std::string text = "[Event \"Knights\"]\r\n";
  for (int n = 1; n <= fullMoves; ++n) {
    text += std::to_string(n) + (n % 2 == 1 ? ".Nf3 Nf6 " : ".Ng1 Ng8 ");
    if (n % 8 == 0) text += "\r\n";
  }
  return text + result + "\r\n\r\n";
}

// Games, notices and bad games in one file: every thread count hears the same
// things in the same order and folds the same signature.
TEST(CheckCollection, TheThreadsChangeNothing) {
  std::string text;
  // About four batches of games.
  for (int game = 1; game <= 1500; ++game) {
    text += KnightGame(1 + game % 30, "1-0");
    if (game % 300 == 0) text += "1...e5 e4 0-1\r\n";  // Move 1 not found
    if (game % 350 == 0) text += "[Event \"Bad\"]\r\n1.e4 e5 2.Ke3 1-0\r\n";
  }
  text += "[Event \"Unfinished\"]\r\n1.e4 e5\r\n";
  std::vector<std::string> heard;
  std::vector<std::uint64_t> signatures;
  for (const int jobs : {1, 2, 5}) {
    SCOPED_TRACE(jobs);
    Transcript transcript;
    const CollectionCheck check = CheckText(text, OnThreads(jobs), transcript);
    EXPECT_EQ(check.games, 1500 + 4);
    EXPECT_EQ(check.bad, 4);
    heard.push_back(transcript.heard + "positions\n" + transcript.positions);
    signatures.push_back(check.signature);
  }
  EXPECT_EQ(heard[0], heard[1]);
  EXPECT_EQ(heard[0], heard[2]);
  EXPECT_EQ(signatures[0], signatures[1]);
  EXPECT_EQ(signatures[0], signatures[2]);
  EXPECT_NE(heard[0].find("\nMove 1 not found\n"), std::string::npos);
  EXPECT_NE(heard[0].find("game 351: Bad move: (2.Ke3)\n"), std::string::npos);
  EXPECT_NE(heard[0].find("notice \nNon-blank text follows last game\npositions\n"),
            std::string::npos);
}

// The file read in chunks split on the replaying threads gives what its
// reading game by game gives: also where a stretch runs too long to be cut
// (an annotated game, a run of empty lines, lines that never end a game) and
// the reading must find where it starts afresh.
TEST(CheckCollection, ChunksReadAsTheGamesOneByOne) {
  std::string text;
  for (int game = 1; game <= 300; ++game) {
    text += KnightGame(1 + game % 20, game % 7 == 0 ? "0-1" : "1-0");
    if (game == 40) text += "[Event \"Long\"]\r\n1.Nf3 {" + std::string(120'000, 'c') + "} 1-0\r\n";
    if (game == 90) text += std::string(200'000, '\n');
    if (game == 150) {
      for (int line = 0; line < 40; ++line) text += std::string(5000, 'x') + "\r\n";
    }
    if (game == 200)
      text += std::string(100'000, ' ') + "\r\n" + std::string(30'000, '\t') + "\r\n";
    if (game == 250) text += "1...e5 e4 0-1\r\n";
  }
  text += "[Event \"Unfinished\"]\r\n" + std::string(150'000, 'u');
  Transcript gameByGame;
  CheckOptions serial;
  serial.reading.maxGames = std::numeric_limits<std::int64_t>::max();
  const CollectionCheck expected = CheckText(text, serial, gameByGame);
  EXPECT_EQ(expected.games, 300);
  // Small batches cut the text in many places, and the threads' own.
  for (const auto& [jobs, batchText] :
       {std::pair{kChunkedFromWorkers, std::size_t{8} << 10}, std::pair{8, std::size_t{0}}}) {
    SCOPED_TRACE(jobs);
    Transcript chunked;
    CheckOptions options = OnThreads(jobs);
    options.batchText = batchText;
    const CollectionCheck check = CheckText(text, options, chunked);
    EXPECT_EQ(FirstDifference(chunked.positions, gameByGame.positions), "");
    EXPECT_EQ(chunked.heard, gameByGame.heard);
    EXPECT_EQ(check.gamesStored, expected.gamesStored);
    EXPECT_EQ(check.signature, expected.signature);
  }
}

// The chunks are cut where a line ends a game, whatever ends the lines (CR
// LF, a lone CR or LF, blanks and tabs after the result) and wherever a
// batch's text runs out; the last chunk ends with the text, at a Ctrl-Z.
TEST(CheckCollection, ChunksCutAtLineEndsOfEveryKind) {
  std::string text;
  const char* const ends[] = {"\r\n", "\r", "\n", " \t\r\n", "\t\r", "\n\r"};
  for (int game = 1; game <= 200; ++game) {
    std::string knights = KnightGame(1 + game % 13, game % 5 == 0 ? "*" : "1-0");
    const std::string end = ends[game % 6];
    for (std::size_t at = knights.find("\r\n"); at != std::string::npos;
         at = knights.find("\r\n", at + end.size())) {
      knights.replace(at, 2, end);
    }
    text += knights;
    if (game % 40 == 0) text += "1...e5 e4 0-1" + end;
  }
  text += "[Event \"Cut\"]\r\n1.Nf3 Nf6\x1A 2.Ng1 1-0\r\n";
  Transcript gameByGame;
  const CollectionCheck expected = CheckText(text, OnThreads(1), gameByGame);
  EXPECT_EQ(expected.games, 200);
  EXPECT_NE(gameByGame.heard.find("Non-blank text follows last game"), std::string::npos);
  for (std::size_t batchText = 900; batchText < 960; ++batchText) {
    SCOPED_TRACE(batchText);
    CheckOptions options = OnThreads(kChunkedFromWorkers + 1);
    options.batchText = batchText;
    Transcript chunked;
    const CollectionCheck check = CheckText(text, options, chunked);
    EXPECT_EQ(FirstDifference(chunked.positions, gameByGame.positions), "");
    EXPECT_EQ(chunked.heard, gameByGame.heard);
    EXPECT_EQ(check.gamesStored, expected.gamesStored);
    EXPECT_EQ(check.signature, expected.signature);
  }
}

// A game longer than the window's plies is replayed to its end; the window's
// limit stops at ply 255, before a bad move at ply 279.
TEST(CheckCollection, EveryPlyUnlessTheWindowsLimit) {
  std::string text = KnightGame(139, "*");
  text.replace(text.find("139.Nf3"), 7, "139.Ke3");
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window);
    MemoryTextFile file(text);
    Transcript transcript;
    const CollectionCheck check =
        Check(file, window ? WindowOptions() : CheckOptions{}, transcript);
    EXPECT_EQ(check.plies, window ? 255 : 276);
    EXPECT_EQ(check.bad, window ? 0 : 1);
    EXPECT_EQ(transcript.heard, window ? "" : "game 1: Bad move: (139.Ke3)\n");
  }
}

// Reading stops after the one game asked for.
TEST(CheckCollection, OnlyOneGame) {
  std::string text;
  for (int game = 1; game <= 50; ++game) text += KnightGame(game, "0-1");
  MemoryTextFile file(text);
  CheckOptions options;
  options.onlyGame = 7;
  Transcript transcript;
  const CollectionCheck check = Check(file, options, transcript, WriteGameAndPly);
  EXPECT_EQ(check.games, 1);
  EXPECT_EQ(check.gamesStored, 7);
  EXPECT_EQ(check.plies, 14);
  EXPECT_EQ(transcript.positions.rfind("7.1 ", 0), 0u);
}

TEST(Fnv1a, FoldsFourLittleEndianBytes) {
  // FNV-1a of the bytes 01 00 00 00.
  EXPECT_EQ(Fnv1aAdd(kFnvOffsetBasis, 1), 0xad2aca7747985764ULL);
}

int RoundOf(std::string_view text) {
  const std::size_t at = text.find("[Round \"");
  return at == std::string_view::npos ? 0 : std::stoi(std::string(text.substr(at + 8, 6)));
}

// Meets the games whose Round tag is a multiple of three and chooses, in file
// order, each of them but every seventh, until `most` are chosen (0: no
// limit): a choice that depends on the games before, as the one of twins
// and of the first games does.
class EveryThirdRound final : public GameChoice {
 public:
  explicit EveryThirdRound(std::int64_t most) : most_(most) {}

  std::unique_ptr<GameJudging> MakeJudge() const override { return std::make_unique<RoundJudge>(); }
  bool Take(const GameJudgement& judgement) override {
    if (!judgement.meets || Done() || ++met_ % 7 == 0) return false;
    ++chosen_;
    return true;
  }
  bool Done() const override { return most_ > 0 && chosen_ >= most_; }

 private:
  class RoundJudge final : public GameJudging {
   public:
    GameJudgement Judge(const GameView& game) override { return {RoundOf(game.text) % 3 == 0}; }
  };

  const std::int64_t most_;
  std::int64_t met_ = 0;
  std::int64_t chosen_ = 0;
};

// The lines of the games whose numbers are in the set.
std::string LinesOfGames(const std::string& positions, const std::set<std::int64_t>& games) {
  std::string kept;
  std::istringstream lines(positions);
  for (std::string line; std::getline(lines, line);) {
    if (games.count(std::stoll(line.substr(0, line.find('.')))) > 0) kept += line + "\n";
  }
  return kept;
}

// A choice between the reading and the replay: only the games it chooses in
// file order are counted, summed up and named, with their numbers in the
// whole file, on one thread as on many; once it is done the reading ends,
// and nothing after its last game is heard.
TEST(CheckCollection, AChoiceCountsOnlyTheGamesItChoosesInFileOrder) {
  std::string text;
  for (int game = 1; game <= 1200; ++game) {
    text += "[Round \"" + std::to_string(game) + "\"]\r\n" +
            (game % 100 == 0 ? "[Event \"Bad\"]\r\n1.e4 e5 2.Ke3 1-0\r\n\r\n"
                             : KnightGame(1 + game % 30, "1-0"));
  }
  text += "1...e5 e4 0-1\r\n";
  Transcript every;
  const CollectionCheck all = CheckText(text, CheckOptions{}, every);
  ASSERT_EQ(all.games, 1200);

  for (const std::int64_t most : {0, 150}) {
    // The games the choice takes, and a file of them alone.
    std::set<std::int64_t> chosen;
    std::string chosenText;
    std::int64_t met = 0;
    std::int64_t last = 0;
    MemoryTextFile whole(text);
    std::string message;
    ASSERT_TRUE(OpenForGames(whole, "", message)) << message;
    GameStore games;
    ASSERT_TRUE(StoreGames(whole, {0, MaxGameText}, games, {}));
    for (std::int64_t number = 1; number <= games.Count(); ++number) {
      const GameView game = games.Game(number);
      if (RoundOf(game.text) % 3 != 0 || ++met % 7 == 0) continue;
      if (most > 0 && static_cast<std::int64_t>(chosen.size()) == most) break;
      chosen.insert(number);
      last = number;
      chosenText += std::string(game.text) + "\r\n\r\n";
    }
    Transcript alone;
    const CollectionCheck expected = CheckText(chosenText, CheckOptions{}, alone);
    ASSERT_GT(expected.bad, 0);
    for (const int jobs : {1, 4}) {
      EveryThirdRound choice(most);
      CheckOptions options = OnThreads(jobs);
      options.choice = &choice;
      options.batchText = 4096;
      Transcript transcript;
      const CollectionCheck check = CheckText(text, options, transcript);
      const std::string label = "most " + std::to_string(most) + ", jobs " + std::to_string(jobs);
      EXPECT_EQ(check.gamesStored, most > 0 ? last : 1200) << label;
      EXPECT_EQ(check.games, static_cast<std::int64_t>(chosen.size())) << label;
      EXPECT_EQ(check.plies, expected.plies) << label;
      EXPECT_EQ(check.bad, expected.bad) << label;
      EXPECT_EQ(check.signature, expected.signature) << label;
      EXPECT_EQ(transcript.positions, LinesOfGames(every.positions, chosen)) << label;
      // The bad games by their numbers in the whole file; the notice of the
      // last lines only when the reading got there.
      EXPECT_EQ(transcript.heard.find("game 300: Bad move: (2.Ke3)\n"), 0u) << transcript.heard;
      EXPECT_EQ(transcript.heard.find("notice \nError in game text at or about Line") !=
                    std::string::npos,
                most == 0)
          << label;
    }
  }
}

}  // namespace
}  // namespace zorvex
