#pragma once
// A copy of a game file that the window can open: every game of the file
// without comments, variations and annotation glyphs, and only the games
// that then replay. What was left out, and why, comes back with it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "collection/run_counts.h"

namespace zorvex::ui {

enum class LeftOutReason : std::uint8_t {
  UnreadableMove,      // a move that cannot be read, even without the annotations
  UnplayablePosition,  // its FEN is no position to play from
  OtherVariant,        // a variant that the program does not replay
  NotAGame,            // the reader does not take its text as a game
};
inline constexpr std::size_t kLeftOutReasons = 4;

struct LeftOutGame {
  // Its number in the file; 0 when the reader did not take it as a game,
  // which it then noticed at this line, after this many games.
  std::int64_t number = 0;
  std::int64_t lineNumber = 0;
  std::int64_t gamesBefore = 0;
  // "Bad move: (...)", the FEN's refusal, the variant's name, or the
  // reader's notice.
  std::string message;
};

struct CleanedCopy {
  // The first games of each reason that are kept for the notice.
  static constexpr std::size_t kListed = 5;

  // False when the file could not be read or held no game; message says why,
  // in the reader's words, and the copy holds nothing.
  bool read = false;
  std::string message;
  // The codes of a read that failed part way and of a failed write of the
  // copy, or 0.
  int readFailure = 0;
  int writeFailure = 0;

  std::int64_t kept = 0;
  // How many games were left out for each reason, and the first of them.
  std::array<std::int64_t, kLeftOutReasons> leftOut{};
  std::array<std::vector<LeftOutGame>, kLeftOutReasons> firstLeftOut;
  // The reader's notices about text of the file that holds no game.
  std::vector<std::string> fileNotices;

  void LeaveOut(LeftOutReason reason, LeftOutGame game);
  std::int64_t LeftOutCount() const;
};

// Writes the copy of fileName (a file: "-" too is a name) to copyName, which
// it creates; the file itself is only read. The games are counted into
// `counts` as they go, when it is given.
using CopyCleaner = std::function<CleanedCopy(const std::string& fileName,
                                              const std::string& copyName, RunCounts* counts)>;

// The cleaning of a whole game file, on every core the machine has.
CleanedCopy WriteCleanedCopy(const std::string& fileName, const std::string& copyName,
                             RunCounts* counts);

}  // namespace zorvex::ui
