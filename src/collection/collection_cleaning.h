#pragma once
// Cleaning a whole game file into a copy the program can open and replay:
// every game the reader finds (no limit on their number), with comments,
// variations, annotation glyphs and resumed move numbers taken out, written
// when it then replays in full, reported when it does not. The file is
// streamed, so a file of any size is cleaned in the same memory, and the
// games may be cleaned on several threads: what is written and reported is
// the same, in file order, whatever their number.
//
// Each game is read before the game-text limit applies, and the limit is
// applied to its cleaned text: an annotated game far longer than the program
// stores is kept when its moves fit (game_cleaning.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "collection/game_choice.h"
#include "collection/reader_notice.h"
#include "collection/run_counts.h"
#include "pgn/game_cleaning.h"
#include "text/text_file.h"

namespace zorvex {

struct DroppedGame {
  // In the order the reader finds the games, from 1.
  std::int64_t gameNumber = 0;
  DropReason reason = DropReason::BadMove;
  // The replay's message ("Bad move: (...)", the FEN's refusal, the
  // variant's name), the reader's notice for ReaderNotice.
  std::string message;
};

// Why the game was dropped, in words: its message.
std::string DroppedGameText(const DroppedGame& game);

struct CleaningCounts {
  std::int64_t games = 0;  // games the reader found
  std::int64_t kept = 0;
  std::int64_t dropped = 0;
};

// Takes what the cleaning reports, in file order, on one thread at a time
// (not always the calling one). Either may be empty.
struct CleaningReport {
  std::function<void(const DroppedGame&)> dropped;
  // The reader's notices about the file itself: text that holds no game.
  std::function<void(const ReaderNotice&)> notice;
  // When set, the games handed over are counted there as they go.
  RunCounts* counts = nullptr;
};

struct CleaningOutcome {
  // False when the file could not be read or held no game; nothing was
  // written then.
  bool read = false;
  // Why not: "I/O Result : <code> Could not open <name>", "File <name> does
  // not hold any games" or "No games to get".
  std::string message;
  CleaningCounts counts;
  // The code of a read that failed part way (the file ended there), or 0.
  int readFailure = 0;
};

// Reads the game file inputName ("-" for the standard input) and appends
// each kept game to output, which must be open for writing, as the saving of
// marked games writes a game (an empty line before it, CR LF line ends).
// Writing stops at the first failed write: the output file keeps that
// failure (TextFile::Failure) for the caller to report. The games are
// replayed on `jobs` threads (below 2: on the calling thread alone).
//
// With a choice, which must outlive the run, only the games it chooses are
// written, counted and reported (by their numbers in the file): each game
// is judged as it is once cleaned, or as the file holds it when its cleaned
// text does not read back as a game. Reading ends once the choice is done.
CleaningOutcome CleanCollection(std::string_view inputName, TextFile& output,
                                const CleaningReport& report, int jobs = 1,
                                GameChoice* choice = nullptr);

}  // namespace zorvex
