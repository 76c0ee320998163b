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
  // With a choice: the judgement of each game of read.games, and for each
  // game that met it, in order, what its replay found, so that only the
  // games chosen at delivery reach the signature and the listener.
  struct Replayed {
    // Where its colours and keys end in values, and its text in lines.
    std::size_t valuesEnd = 0;
    std::size_t linesEnd = 0;
    std::int64_t plies = 0;
    bool bad = false;
  };
  std::vector<GameJudgement> judged;
  std::vector<Replayed> replayed;

  void Clear() {
    read.Clear();
    values.clear();
    bad.clear();
    games = 0;
    plies = 0;
    lines.clear();
    judged.clear();
    replayed.clear();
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
  // With a judge, only the games it finds meeting the choice are replayed.
  CheckWorker(const KeyWeights& weights, const CheckOptions& options,
              std::unique_ptr<PositionWriter> writer, std::uint64_t* signature, bool keepValues,
              std::unique_ptr<GameJudging> judge)
      : replay_(weights),
        plyLimit_(options.plyLimit),
        judge_(std::move(judge)),
        writer_(std::move(writer)),
        signature_(signature),
        keepValues_(keepValues) {}

  void Process(CheckBatch& batch) {
    if (judge_) {
      ProcessJudged(batch);
      return;
    }
    for (std::size_t index = 0; index < batch.read.games.size(); ++index) {
      ++batch.games;
      Replay(batch, index);
    }
  }

 private:
  void ProcessJudged(CheckBatch& batch) {
    for (std::size_t index = 0; index < batch.read.games.size(); ++index) {
      const GameJudgement judgement = judge_->Judge(batch.read.View(batch.read.games[index]));
      batch.judged.push_back(judgement);
      if (!judgement.meets) continue;
      const ReplayOutcome outcome = Replay(batch, index);
      batch.replayed.push_back(
          {batch.values.size(), batch.lines.size(), outcome.playedPlies, !outcome.ok});
    }
  }

  ReplayOutcome Replay(CheckBatch& batch, std::size_t index) {
    const ReadGames::Game& game = batch.read.games[index];
    const GameView view = batch.read.View(game);
    ReplayOutcome outcome = replay_.Replay(
        view, plyLimit_, [&](std::int16_t ply, PositionColour colour, std::int32_t key) {
          // Folded here, the hash's chain of multiplications overlaps the
          // replay of the next ply.
          if (signature_ != nullptr) {
            *signature_ = Fnv1aAdd(Fnv1aAdd(*signature_, colour), static_cast<std::uint32_t>(key));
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
    return outcome;
  }

  ColouredReplay replay_;
  const std::int16_t plyLimit_;
  const std::unique_ptr<GameJudging> judge_;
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
        writing_(static_cast<bool>(makeWriter)),
        choice_(options.choice) {
    FillKeyWeights(weights_);
    check_.signature = options.signature ? kFnvOffsetBasis : 0;
    const int workers = options.jobs > 1 ? options.jobs : 1;
    // The positions of a game judged to meet the choice reach the signature
    // only once it is chosen, at delivery.
    const bool foldHere = options.signature && workers == 1 && choice_ == nullptr;
    for (int w = 0; w < workers; ++w) {
      workers_.push_back(std::make_unique<CheckWorker>(
          weights_, options, makeWriter ? makeWriter() : nullptr,
          foldHere ? &check_.signature : nullptr, options.signature && !foldHere,
          choice_ != nullptr ? choice_->MakeJudge() : nullptr));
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
    if (choice_ != nullptr) {
      const std::int64_t games = check_.games;
      const std::int64_t plies = check_.plies;
      const bool more = DeliverChosen(batch);
      if (counts_ != nullptr) counts_->Add(check_.games - games, check_.plies - plies);
      return more;
    }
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
    // Once the choice is done, what was read ahead of the last game chosen
    // does not count, so the result is the same on every number of threads.
    check_.gamesStored = done_ ? lastRead_ : reader_.GamesStored();
    check_.readFailure = done_ ? 0 : reader_.ReadFailure();
    return check_;
  }

 private:
  // Takes the judgements in file order and hands over what the chosen games'
  // replays found; nothing after the game with which the choice is done.
  bool DeliverChosen(CheckBatch& batch) {
    std::size_t replayed = 0;
    std::size_t nextBad = 0;
    std::size_t valuesFrom = 0;
    std::size_t linesFrom = 0;
    batch.read.InFileOrder(
        [this](const ReaderNotice& notice) {
          if (!done_) listener_.Notice(notice);
        },
        [&](std::size_t index) {
          const GameJudgement& judgement = batch.judged[index];
          if (done_ || !judgement.meets) return;
          const CheckBatch::Replayed& found = batch.replayed[replayed++];
          const std::string* message = found.bad ? &batch.bad[nextBad++].second : nullptr;
          const std::size_t valuesTo = found.valuesEnd;
          const std::size_t linesTo = found.linesEnd;
          const std::int64_t number = batch.read.games[index].number;
          if (choice_->Take(judgement)) {
            for (std::size_t at = valuesFrom; at < valuesTo; ++at) {
              check_.signature = Fnv1aAdd(check_.signature, batch.values[at]);
            }
            if (linesTo > linesFrom) {
              listener_.PositionLines(
                  std::string_view(batch.lines).substr(linesFrom, linesTo - linesFrom));
            }
            ++check_.games;
            check_.plies += found.plies;
            if (message != nullptr) {
              ++check_.bad;
              listener_.BadGame(number, *message);
            }
            if (choice_->Done()) {
              done_ = true;
              lastRead_ = number;
            }
          }
          valuesFrom = valuesTo;
          linesFrom = linesTo;
        });
    return !done_;
  }

  BatchReader reader_;
  CheckListener& listener_;
  RunCounts* const counts_;
  const bool writing_;
  KeyWeights weights_;
  std::vector<std::unique_ptr<CheckWorker>> workers_;
  CollectionCheck check_;
  GameChoice* const choice_;
  bool done_ = false;
  std::int64_t lastRead_ = 0;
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
