// The bundled sample and the real collections read the same whatever their
// line ends are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/game_store.h"
#include "reader_fixture.h"
#include "support/game_files.h"

namespace zorvex {
namespace {

// An owning copy of one stored game, so a snapshot stays usable after the store is cleared for the
// next reading. The defaulted equality covers text, offset, length and result, so a shifted move
// text fails the comparison even when the text is the same.
struct StoredGame {
  std::string text;
  std::int32_t moveOneOffset, moveTextLength;
  ResultCode result;
  bool operator==(const StoredGame&) const = default;
};

std::vector<StoredGame> Snapshot(const GameStore& store) {
  std::vector<StoredGame> games;
  // Game numbers run from 1 to Count(), so an empty store gives an empty vector.
  for (std::int64_t k = 1; k <= store.Count(); ++k) {
    const GameView& r = store.Game(k);
    games.push_back({std::string(r.text), r.moveOneOffset, r.moveTextLength, r.result});
  }
  return games;
}

// Copies the text between matches and goes on behind each match in the source, so what was put in
// is not searched again. That matters for "\n" to "\r\n", where the replacement contains the
// pattern: "a\nb" gives "a", then "\r\n", then the tail "b". An empty `from` would never advance.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t start = 0;
  for (std::size_t p; (p = text.find(from, start)) != std::string::npos; start = p + from.size()) {
    out.append(text, start, p - start).append(to);
  }
  return out.append(text, start);
}

// The form every consumer of a stored text relies on.
void ExpectStoredForm(const StoredGame& game) {
  const std::string& text = game.text;
  ASSERT_FALSE(text.empty());
  EXPECT_LE(text.size(), MaxGameText);
  for (const char* absent : {"\t", "\n", "  ", " .", ". ", "\r\r", "\r ", " \r"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in " << text;
  }
  EXPECT_NE(text.front(), ' ');
  EXPECT_NE(text.back(), ' ');
  // The index just behind the move text, where the separator before the result token stands. In
  // "1.e4 e5 1-0" with offset 0 and length 7 it is 7, and the token starts at 8. The assertion
  // below keeps the indexing and substr within the text.
  const std::size_t end = static_cast<std::size_t>(game.moveOneOffset + game.moveTextLength);
  ASSERT_LT(end, text.size());
  EXPECT_TRUE(text[end] == ' ' || text[end] == '\r') << text;
  bool token = false;
  for (const ResultToken& row : ResultTokens) token = token || text.substr(end + 1) == row.token;
  EXPECT_TRUE(token) << text;
  EXPECT_EQ(text[static_cast<std::size_t>(game.moveOneOffset)], '1');
}

class SampleCollections : public testing::ReaderTest {
 protected:
  // Reads the bytes as a file; the games stored and the console's output.
  std::vector<StoredGame> Read(const std::string& bytes, std::string& transcript) {
    games.Clear();
    // The console's transcript grows over all readings of a test, so only the part added by this
    // one is returned.
    const std::size_t before = console.Transcript().size();
    EXPECT_TRUE(Open(Put(bytes))) << message;
    transcript = console.Transcript().substr(before);
    return Snapshot(games);
  }

  // The file, with LF and with CR LF line ends, stores the same games in
  // the stored form, with the same notices.
  void ExpectSameGamesWithEitherLineEnd(const std::string& path, std::int16_t stored,
                                        const std::string& notices) {
    SCOPED_TRACE(path);
    const std::string original = testing::ReadBytes(path);
    ASSERT_FALSE(original.empty());
    const std::string unix = ReplaceAll(original, "\r\n", "\n");
    // Made from the LF form: replacing "\n" in a text that already has CR LF would give "\r\r\n".
    const std::string crLf = ReplaceAll(unix, "\n", "\r\n");
    ASSERT_NE(unix, crLf);

    // A file with mixed line ends equals neither form and is refused here.
    ASSERT_TRUE(original == unix || original == crLf);

    std::string transcript;
    const std::vector<StoredGame> read = Read(unix, transcript);
    EXPECT_EQ(read.size(), static_cast<std::size_t>(stored));
    EXPECT_EQ(transcript, notices);
    for (const StoredGame& game : read) ExpectStoredForm(game);
    // This second reading overwrites `transcript`, so the check below is about the CR LF notices.
    EXPECT_TRUE(Read(crLf, transcript) == read);
    EXPECT_EQ(transcript, notices);
  }
};

TEST_F(SampleCollections, TheBundledSampleStoresTheSameGamesWithEitherLineEnd) {
  ExpectSameGamesWithEitherLineEnd(testing::BundledSample(), 219, "");
}

TEST_F(SampleCollections, RealCollectionsStoreTheSameGamesWithEitherLineEnd) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  // Expected for the first collection only, which stores 4000 games; the other two must read
  // without a notice.
  const std::string exceed =
      "\nGames in file exceed 4000. Balance ignored.\n\n Press Enter to continue... \n";
  ExpectSameGamesWithEitherLineEnd(testing::SamplePath("pgnmentor-carlsen-kasparov-tal.pgn"), 4000,
                                   exceed);
  ExpectSameGamesWithEitherLineEnd(testing::SamplePath("twic-01-232games.pgn"), 232, "");
  ExpectSameGamesWithEitherLineEnd(testing::SamplePath("pgn-extract-eco-lines.pgn"), 2014, "");
}

}  // namespace
}  // namespace zorvex
