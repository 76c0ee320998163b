#include <memory>
#include <string>
#include <vector>

#include "chess/position.h"
#include "fuzz/fuzz_targets.h"
#include "pgn/replay.h"
#include "program/error_report.h"

namespace zorvex::fuzz {

namespace {

// The replay's work areas as a load creates them: the error reporter first,
// so that the position's own set-up can report.
struct ReplayAreas {
  ReplayAreas() : snapshots(kMaxReplayPlies) {
    ErrorReporter = &reporter;
    position.Initialize();
  }
  ~ReplayAreas() { ErrorReporter = nullptr; }
  ReplayAreas(const ReplayAreas&) = delete;
  ReplayAreas& operator=(const ReplayAreas&) = delete;

  ErrorReport reporter;
  Position position;
  std::unique_ptr<ReplayWorkArea> work = std::make_unique<ReplayWorkArea>();
  std::vector<BoardSnapshot> snapshots;
};

// The message of a failed replay begins as its kind of failure says.
bool NamesItsFailure(const ReplayOutcome& outcome) {
  const std::string& message = outcome.message;
  switch (outcome.failure) {
    case ReplayFailure::BadMove:
      return message.rfind("Bad move: (", 0) == 0 && message.back() == ')';
    case ReplayFailure::BadPosition:
      return message.rfind("Bad FEN (", 0) == 0;
    case ReplayFailure::OtherVariant:
      return message.rfind("Variant not replayed: ", 0) == 0;
    case ReplayFailure::None:
      break;
  }
  return false;
}

void CheckOutcome(const ReplayOutcome& outcome, const Position& position) {
  if (outcome.plyCount > kMaxReplayPlies || outcome.playedPlies > outcome.plyCount ||
      outcome.playedPlies < 0) {
    Fault("the replay counts more plies than it may");
  }
  if (outcome.ok != (outcome.playedPlies == outcome.plyCount) && outcome.plyCount > 0) {
    Fault("the replay's answer and its played plies disagree");
  }
  if (!outcome.ok && !NamesItsFailure(outcome)) {
    Fault("a failed replay without its message: " + outcome.message);
  }
  if (const char* broken = position.BrokenInvariant())
    Fault(std::string("replayed position: ") + broken);
}

}  // namespace

void ReplayTarget(Input data) {
  TargetScope scope;
  // A halt ends the input, as it ends the program; a bad move does not (the
  // check of a whole collection goes on with the next game).
  scope.RunUntilHalt([&] {
    std::string message;
    GameStore games;
    if (!ReadGameFile(WriteInputFile(data), games, message)) return;
    ReplayAreas areas;
    for (std::int64_t k = 1; k <= games.Count(); ++k) {
      const ReplayOutcome outcome =
          ReplayGame(areas.position, *areas.work, kMaxReplayPlies, games.Game(k), areas.snapshots);
      CheckOutcome(outcome, areas.position);
    }
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::ReplayTarget)
