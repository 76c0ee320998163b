#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/collection_check.h"
#include "collection/collection_cleaning.h"
#include "collection/game_batch.h"
#include "collection/game_store.h"
#include "colours/position_colour.h"
#include "colours/position_key.h"
#include "fuzz/fuzz_targets.h"
#include "pgn/replay.h"
#include "program/error_report.h"
#include "text/memory_text_file.h"
#include "text/text_file.h"

namespace zorvex::fuzz {

namespace {

// What a check hears and finds, for comparing two checks.
struct Heard final : CheckListener {
  void Notice(const ReaderNotice& notice) override { text += NoticeLines(notice); }
  void BadGame(std::int64_t number, std::string_view message) override {
    text += "game " + std::to_string(number) + ": " + std::string(message) + "\n";
  }
  std::string text;
};

struct Checked {
  CollectionCheck check;
  std::string heard;
  bool opened = false;
};

Checked Check(const std::string& path, const CheckOptions& options) {
  Checked checked;
  DiskTextFile file;
  std::string message;
  checked.opened = OpenForGames(file, path, message);
  if (!checked.opened) return checked;
  Heard heard;
  checked.check = CheckCollection(file, options, heard);
  static_cast<void>(file.Close());
  checked.heard = heard.text;
  return checked;
}

bool Same(const Checked& a, const Checked& b) {
  return a.opened == b.opened && a.heard == b.heard && a.check.games == b.check.games &&
         a.check.gamesStored == b.check.gamesStored && a.check.plies == b.check.plies &&
         a.check.bad == b.check.bad && a.check.signature == b.check.signature;
}

// The key weights, the same for every input: filled once.
const KeyWeights& Weights() {
  static const KeyWeights weights = [] {
    KeyWeights filled;
    FillKeyWeights(filled);
    return filled;
  }();
  return weights;
}

// The window's reading replayed game by game from its stored games, each
// position's colour and key from its whole snapshot, the start of a game set
// up from a FEN first.
CollectionCheck CheckStoredGames(const GameStore& games) {
  CollectionCheck check;
  check.signature = kFnvOffsetBasis;
  ErrorReporterScope reporter;
  const KeyWeights& weights = Weights();
  GameReplayer replayer;
  const auto fold = [&](const Position& position) {
    BoardSnapshot board;
    position.CopyBoard(true, board);
    check.signature = Fnv1aAdd(check.signature, ColourOfPosition(board));
    check.signature =
        Fnv1aAdd(check.signature, static_cast<std::uint32_t>(PositionKey(weights, board)));
  };
  for (std::int64_t k = 1; k <= games.Count(); ++k) {
    const ReplayOutcome outcome = replayer.ReplayEach(
        kMaxReplayPlies, games.Game(k),
        [&](const GameStart& start, const Position& position) {
          if (start.setUp) fold(position);
        },
        [&](std::int16_t, const Position& position) { fold(position); });
    check.plies += outcome.playedPlies;
    check.bad += outcome.ok ? 0 : 1;
    ++check.games;
  }
  return check;
}

void CompareWithTheWindowsReading(const std::string& path) {
  std::string message;
  GameStore games;
  const bool stored = ReadGameFile(path, games, message);
  const CollectionCheck table = CheckStoredGames(games);
  CheckOptions window;
  window.reading.maxGames = MaxGames;
  window.plyLimit = kMaxReplayPlies;
  const Checked streamed = Check(path, window);
  if (stored != (streamed.check.gamesStored > 0)) Fault("the streamed reading stored other games");
  if (!stored) return;
  if (streamed.check.games != table.games || streamed.check.plies != table.plies ||
      streamed.check.bad != table.bad || streamed.check.signature != table.signature) {
    Fault("the streamed check of the window's games differs from the stored games' replay");
  }
}

// The cleaned copy, made on `jobs` threads, holds the kept games, every one
// of which replays, and opens without a notice.
void CheckTheCleanedCopy(const std::string& path, int jobs) {
  MemoryTextFile copy;
  if (!copy.CreateForWriting("").Ok()) Fault("the copy in memory could not be created");
  const CleaningOutcome outcome = CleanCollection(path, copy, {}, jobs);
  if (!copy.Close().Ok()) Fault("writing the cleaned copy into memory failed");
  if (!outcome.read) return;
  if (outcome.counts.kept + outcome.counts.dropped != outcome.counts.games) {
    Fault("the cleaning's counts do not add up");
  }
  const Input cleaned(reinterpret_cast<const std::uint8_t*>(copy.Text().data()),
                      copy.Text().size());
  const Checked again = Check(WriteInputFile(cleaned, 1), CheckOptions{});
  if (outcome.counts.kept == 0) return;
  if (again.check.games != outcome.counts.kept || again.check.bad != 0 || !again.heard.empty()) {
    Fault("the cleaned copy does not read back as its kept games, all replaying");
  }
}

// FNV-1a over the bytes: the choices a run makes follow from its input
// alone, so that an input found faulty fails the same way when replayed.
std::uint32_t InputHash(Input data) {
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t byte : data) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// While fuzzing, one input in this many is read on threads too: a run on
// threads starts them and sets up a reading and a replay for each, which on
// every input would cost more than the rest of the run. The inputs replayed
// in the tests all are, so that a fault found either way shows again.
#ifdef ZORVEX_LIBFUZZER
constexpr std::uint32_t kOnThreadsEvery = 4;
#else
constexpr std::uint32_t kOnThreadsEvery = 1;
#endif

// The characters of game text per chunk on threads, from other bits of the
// hash: from a few lines to the whole input, so that small inputs are cut in
// many places and in few.
std::size_t ChunkText(std::uint32_t hash) {
  constexpr std::array<std::size_t, 4> kChunkTexts = {48, 160, 600, 0};
  return kChunkTexts[(hash >> 16) % kChunkTexts.size()];
}

}  // namespace

void CollectionTarget(Input data) {
  TargetScope scope;
  scope.RunUntilHalt([&] {
    const std::string path = WriteInputFile(data);
    CompareWithTheWindowsReading(path);
    // On one thread the file is read game by game; on threads in chunks,
    // and then cleaned in chunks too.
    const std::uint32_t hash = InputHash(data);
    const bool onThreads = hash % kOnThreadsEvery == 0;
    const Checked serial = Check(path, CheckOptions{});
    if (onThreads) {
      CheckOptions chunked;
      chunked.jobs = kChunkedFromWorkers;
      chunked.batchText = ChunkText(hash);
      if (!Same(serial, Check(path, chunked))) {
        Fault("the check of the file in chunks on threads differs from its check on one");
      }
    }
    CheckTheCleanedCopy(path, onThreads ? kChunkedFromWorkers : 1);
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::CollectionTarget)
