#include "collection/collection_check.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "collection/batch_pipeline.h"
#include "collection/coloured_replay.h"
#include "collection/game_batch.h"
#include "program/error_report.h"

namespace zorvex {

namespace {

struct CheckBatch {
  ReadGames read;
  // What replaying them found: the colour and key of every position in
  // order (unless the worker folded them into the signature itself), the bad
  // games (index in read.games, message) and the positions' text.
  std::vector<std::uint32_t> values;
  std::vector<std::pair<std::size_t, std::string>> bad;
  std::int64_t games = 0;
  std::int64_t plies = 0;
  std::string lines;

  void Clear() {
    read.Clear();
    values.clear();
    bad.clear();
    games = 0;
    plies = 0;
    lines.clear();
  }
};

// What a batch holds for each character of game text: the text as read and
// as split, and the colour and key of each position (about as many bytes as
// a move takes in the text); with the positions' text, about seven times as
// many again.
constexpr std::size_t kHeldWithValues = 3;
constexpr std::size_t kHeldWithLines = 11;

// One replaying thread's own position and work areas.
class CheckWorker {
 public:
  // With a signature, the worker folds the colours and keys into it as it
  // goes, which only the one worker of a run may do (the batches then come
  // in file order); otherwise it keeps them in the batch when keepValues.
  CheckWorker(const KeyWeights& weights, const CheckOptions& options,
              std::unique_ptr<PositionWriter> writer, std::uint64_t* signature, bool keepValues)
      : replay_(weights),
        plyLimit_(options.plyLimit),
        filter_(options.filter),
        writer_(std::move(writer)),
        signature_(signature),
        keepValues_(keepValues) {}

  void Process(CheckBatch& batch) {
    for (std::size_t index = 0; index < batch.read.games.size(); ++index) {
      const ReadGames::Game& game = batch.read.games[index];
      const GameView view = batch.read.View(game);
      if (filter_ != nullptr && !filter_->Chooses(view)) continue;
      ++batch.games;
      const ReplayOutcome outcome = replay_.Replay(
          view, plyLimit_, [&](std::int16_t ply, PositionColour colour, std::int32_t key) {
            // Folded here, the hash's chain of multiplications overlaps the
            // replay of the next ply.
            if (signature_ != nullptr) {
              *signature_ =
                  Fnv1aAdd(Fnv1aAdd(*signature_, colour), static_cast<std::uint32_t>(key));
            } else if (keepValues_) {
              batch.values.push_back(colour);
              batch.values.push_back(static_cast<std::uint32_t>(key));
            }
            if (writer_) {
              // The writer's board before was another game's.
              const PositionTrail& trail = replay_.Trail();
              const std::uint64_t changed = ply <= 1 ? ~std::uint64_t{0} : trail.Changed();
              writer_->Write(batch.lines, {game.number, ply, trail.Board(), changed, colour, key});
            }
          });
      batch.plies += outcome.playedPlies;
      if (!outcome.ok) batch.bad.emplace_back(index, outcome.message);
    }
  }

 private:
  ColouredReplay replay_;
  const std::int16_t plyLimit_;
  const GameFilter* const filter_;
  const std::unique_ptr<PositionWriter> writer_;
  std::uint64_t* const signature_;
  const bool keepValues_;
};

class CheckStages final : public BatchStages<CheckBatch> {
 public:
  CheckStages(TextFile& file, const CheckOptions& options, CheckListener& listener,
              const PositionWriterMaker& makeWriter)
      : reader_(file, options.reading, std::max(options.jobs, 1),
                options.batchText > 0
                    ? options.batchText
                    : BatchReader::BatchText(options.jobs,
                                             makeWriter ? kHeldWithLines : kHeldWithValues),
                options.onlyGame),
        listener_(listener),
        counts_(options.counts),
        writing_(static_cast<bool>(makeWriter)) {
    FillKeyWeights(weights_);
    check_.signature = options.signature ? kFnvOffsetBasis : 0;
    const int workers = options.jobs > 1 ? options.jobs : 1;
    const bool foldHere = options.signature && workers == 1;
    for (int w = 0; w < workers; ++w) {
      workers_.push_back(std::make_unique<CheckWorker>(
          weights_, options, makeWriter ? makeWriter() : nullptr,
          foldHere ? &check_.signature : nullptr, options.signature && !foldHere));
    }
  }

  bool Fill(CheckBatch& batch) override { return reader_.Fill(batch.read); }

  void Process(CheckBatch& batch, int worker) override {
    reader_.Prepare(batch.read, worker);
    // The positions' text names the games.
    if (writing_) reader_.Number(batch.read);
    workers_[static_cast<std::size_t>(worker)]->Process(batch);
  }

  bool Deliver(CheckBatch& batch) override {
    reader_.Number(batch.read);
    for (const std::uint32_t value : batch.values)
      check_.signature = Fnv1aAdd(check_.signature, value);
    check_.games += batch.games;
    check_.plies += batch.plies;
    check_.bad += static_cast<std::int64_t>(batch.bad.size());
    if (counts_ != nullptr) counts_->Add(batch.games, batch.plies);
    if (!batch.lines.empty()) listener_.PositionLines(batch.lines);
    std::size_t nextBad = 0;
    batch.read.InFileOrder([this](const ReaderNotice& notice) { listener_.Notice(notice); },
                           [&](std::size_t index) {
                             if (nextBad < batch.bad.size() && batch.bad[nextBad].first == index) {
                               listener_.BadGame(batch.read.games[index].number,
                                                 batch.bad[nextBad++].second);
                             }
                           });
    return true;
  }

  CollectionCheck Result() {
    check_.gamesStored = reader_.GamesStored();
    check_.readFailure = reader_.ReadFailure();
    return check_;
  }

 private:
  BatchReader reader_;
  CheckListener& listener_;
  RunCounts* const counts_;
  const bool writing_;
  KeyWeights weights_;
  std::vector<std::unique_ptr<CheckWorker>> workers_;
  CollectionCheck check_;
};

}  // namespace

std::uint64_t Fnv1aAdd(std::uint64_t hash, std::uint32_t value) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  for (int byte = 0; byte < 4; ++byte) {
    hash ^= (value >> (8 * byte)) & 0xFF;
    hash *= kPrime;
  }
  return hash;
}

CollectionCheck CheckCollection(TextFile& file, const CheckOptions& options,
                                CheckListener& listener, const PositionWriterMaker& makeWriter) {
  // The rules report through the reporter; none of their reports can arise
  // from positions reached by play, and each would end the program.
  ErrorReporterScope reporter;
  CheckStages stages(file, options, listener, makeWriter);
  RunBatches(stages, options.jobs);
  return stages.Result();
}

}  // namespace zorvex
