/*
 * Runs the positions command inside the test process and compares its tab-separated lines, one per
 * ply, with exact text, with expected ply lists and with the signature that check prints for the
 * same file. Fields splits each line, and Fold rebuilds the signature from fields 3 and 4, so the
 * lines must be folded in the order printed. Inputs are fixtures or files written to a scratch
 * folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "cli/command.h"
#include "cli_run.h"

namespace zorvex::cli::testing {
namespace {

// The last field has no tab after it: npos - start is then a count past the end, which substr cuts
// to the rest of the line. An empty line gives one empty field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// FNV-1a over 4 little-endian bytes, folded here independently of the check.
std::uint64_t Fold(std::uint64_t hash, std::uint32_t value) {
  // The lowest byte goes first: 0x007F8B08 folds as 08, 8B, 7F, 00. The product wraps modulo 2^64,
  // as the hash needs.
  for (int byte = 0; byte < 4; ++byte) {
    hash = (hash ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001b3ULL;
  }
  return hash;
}

TEST(Positions, OneLinePerPlyWithPlacementColourAndKey) {
  const CliRun run = RunInProcess({"positions", Fixture("games.pgn"), "--game", "3"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.out,
            "3\t1\trnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR\t0x007F8B08\t74688\n"
            "3\t2\trnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR\t0x007F9100\t73712\n");
}

TEST(Positions, AGameEndsInItsFinalPlacement) {
  const CliRun run = RunInProcess({"positions", Fixture("games.pgn"), "--game", "1"});
  const std::vector<std::string> lines = Lines(run.out);
  // Ten full moves and White's eleventh make 2 * 10 + 1 = 21 plies; the assertion also keeps
  // back() from an empty vector.
  ASSERT_EQ(lines.size(), 21u);
  // 11.Bd8#, after 8.O-O-O.
  EXPECT_EQ(Fields(lines.back())[2], "rnbB1b1r/ppk2ppp/2p5/4q3/4n3/8/PPP2PPP/2KR1BNR");
}

TEST(Positions, ABadGameStopsAtItsFailingPlyAndTheOthersGoOn) {
  const CliRun run = RunInProcess({"positions", Fixture("bad_move.pgn")});
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_EQ(run.err, "game 2: Bad move: (3.Ke3)\n");
  std::vector<std::string> plies;
  for (const std::string& line : Lines(run.out)) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), 5u) << line;
    plies.push_back(fields[0] + "." + fields[1]);
  }
  const std::vector<std::string> expected = {"1.1", "1.2", "1.3", "1.4", "2.1",
                                             "2.2", "2.3", "2.4", "3.1"};
  EXPECT_EQ(plies, expected);
}

// The lines carry exactly what the check's signature folds.
TEST(Positions, TheLinesFoldToTheCheckSignature) {
  for (const char* file : {"bad_move.pgn", "games.pgn"}) {
    SCOPED_TRACE(file);
    const CliRun positions = RunInProcess({"positions", Fixture(file)});
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::string& line : Lines(positions.out)) {
      const std::vector<std::string> fields = Fields(line);
      // Base 16 takes the 0x prefix; the next field is decimal, and the cast keeps its low 32
      // bits.
      hash = Fold(hash, static_cast<std::uint32_t>(std::strtoul(fields[3].c_str(), nullptr, 16)));
      hash = Fold(hash, static_cast<std::uint32_t>(std::strtol(fields[4].c_str(), nullptr, 10)));
    }
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx", static_cast<unsigned long long>(hash));
    const CliRun check = RunInProcess({"check", Fixture(file)});
    // Searched for, not compared whole, as check also prints a line for a bad game; the newline
    // ties the match to the end of the signature.
    EXPECT_NE(check.out.find(std::string("signature ") + signature + "\n"), std::string::npos)
        << check.out;
  }
}

// Game numbers run past the window's 4000; --window keeps to those.
TEST(Positions, AGameBeyondTheWindowsGames) {
  ScratchFolder folder;
  const std::string file = folder.Path("many.pgn");
  {
    std::ofstream games(file, std::ios::binary);
    for (int game = 1; game <= 4002; ++game) {
      // Only game 4002 opens with d4, so the 3P4 rank expected below tells it from a neighbour
      // printed under its number.
      games << "[Round \"" << game << "\"]\n1." << (game == 4002 ? "d4" : "e4") << " *\n";
    }
  }
  const CliRun run = RunInProcess({"positions", file, "--game", "4002"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.out, "4002\t1\trnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR\t0x007F8B08\t74690\n");
  const CliRun window = RunInProcess({"positions", file, "--window", "--game", "4002"});
  EXPECT_EQ(window.status, kStatusUsage);
}

// A game set up from a FEN begins with its start as ply 0, then its moves
// as plies 1, 2, ..., whatever its first move number and side; its start is
// folded into the check's signature too.
TEST(Positions, ASetUpGameBeginsWithItsStartAsPly0) {
  ScratchFolder folder;
  const std::string file = folder.Path("set-up.pgn");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // run reads it.
  std::ofstream(file, std::ios::binary)
      << "[Event \"Black first\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 23\"]\n\n"
         "23... Kd7 24. e4 *\n\n[Event \"Plain\"]\n\n1. e4 *\n";
  const CliRun run = RunInProcess({"positions", file});
  EXPECT_EQ(run.status, kStatusOk) << run.err;
  std::vector<std::string> plies;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::string& line : Lines(run.out)) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), 5u) << line;
    plies.push_back(fields[0] + "." + fields[1] + " " + fields[2]);
    hash = Fold(hash, static_cast<std::uint32_t>(std::strtoul(fields[3].c_str(), nullptr, 16)));
    hash = Fold(hash, static_cast<std::uint32_t>(std::strtol(fields[4].c_str(), nullptr, 10)));
  }
  EXPECT_EQ(plies,
            (std::vector<std::string>{"1.0 4k3/8/8/8/8/8/4P3/4K3", "1.1 8/3k4/8/8/8/8/4P3/4K3",
                                      "1.2 8/3k4/8/8/4P3/8/8/4K3",
                                      "2.1 rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR"}));
  char signature[17];
  std::snprintf(signature, sizeof signature, "%016llx", static_cast<unsigned long long>(hash));
  const CliRun check = RunInProcess({"check", file});
  // Two moves and one make 3 plies; the ply 0 line is folded but not counted, so the hash covers
  // four lines.
  EXPECT_EQ(check.out, std::string("games 2, plies 3, bad 0, signature ") + signature + "\n");
}

TEST(Positions, AGameBeyondTheFileIsNamed) {
  // One past the last game: a number the file lacks is a failed run, unlike the usage error for
  // 4002 with --window.
  const CliRun run = RunInProcess({"positions", Fixture("games.pgn"), "--game", "4"});
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "No game 4: the file holds 3 games\n");
}

}  // namespace
}  // namespace zorvex::cli::testing
