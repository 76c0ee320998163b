#include "selection/game_selection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "collection/batch_pipeline.h"
#include "collection/game_batch.h"
#include "program/error_report.h"
#include "selection/game_chooser.h"
#include "selection/game_judge.h"

namespace zorvex {

namespace {

// What a batch holds for each character of game text: the text as read and
// as split.
constexpr std::size_t kHeldPerCharacter = 2;

struct SelectionBatch {
  ReadGames read;
  // One per game of read.games.
  std::vector<Judgement> judged;

  void Clear() {
    read.Clear();
    judged.clear();
  }
};

// The games are judged on the thread that works on their batch, each thread
// with a judge of its own, and taken in file order as the batches are handed
// back.
class SelectionStages final : public BatchStages<SelectionBatch> {
 public:
  SelectionStages(TextFile& file, const Criteria& criteria, const SelectionRunOptions& options,
                  SelectionListener& listener)
      : reader_(file, options.reading, std::max(options.jobs, 1),
                options.batchText > 0 ? options.batchText
                                      : BatchReader::BatchText(options.jobs, kHeldPerCharacter)),
        listener_(listener),
        counts_(options.counts),
        chooser_(criteria) {
    for (int w = 0; w < std::max(options.jobs, 1); ++w) {
      judges_.push_back(std::make_unique<GameJudge>(criteria));
    }
  }

  bool Fill(SelectionBatch& batch) override { return reader_.Fill(batch.read); }

  void Process(SelectionBatch& batch, int worker) override {
    reader_.Prepare(batch.read, worker);
    GameJudge& judge = *judges_[static_cast<std::size_t>(worker)];
    for (const ReadGames::Game& game : batch.read.games) {
      batch.judged.push_back(judge.Judge(batch.read.View(game)));
    }
  }

  bool Deliver(SelectionBatch& batch) override {
    reader_.Number(batch.read);
    batch.read.InFileOrder(
        [this](const ReaderNotice& notice) {
          if (!done_) listener_.Notice(notice);
        },
        [&](std::size_t index) {
          if (done_ || !chooser_.Take(batch.judged[index])) return;
          const ReadGames::Game& game = batch.read.games[index];
          listener_.Chosen(game.number, batch.read.View(game).text);
          if (chooser_.Done()) {
            done_ = true;
            lastRead_ = game.number;
          }
        });
    if (counts_ != nullptr) counts_->Add(static_cast<std::int64_t>(batch.read.games.size()), 0);
    stopped_ = listener_.Stopped();
    return !done_ && !stopped_;
  }

  SelectionResult Result() const {
    SelectionResult result;
    // What was read ahead of the last game chosen does not count, so that
    // the result is the same on every number of threads.
    result.gamesStored = done_ ? lastRead_ : reader_.GamesStored();
    result.chosen = chooser_.Chosen();
    result.readFailure = done_ ? 0 : reader_.ReadFailure();
    result.endedAtFirst = done_;
    return result;
  }

 private:
  BatchReader reader_;
  SelectionListener& listener_;
  RunCounts* const counts_;
  GameChooser chooser_;
  std::vector<std::unique_ptr<GameJudge>> judges_;
  bool done_ = false;
  bool stopped_ = false;
  std::int64_t lastRead_ = 0;
};

}  // namespace

SelectionResult SelectGames(TextFile& file, const Criteria& criteria,
                            const SelectionRunOptions& options, SelectionListener& listener) {
  // The rules report through the reporter; none of their reports can arise
  // from positions reached by play, and each would end the program.
  ErrorReporterScope reporter;
  SelectionStages stages(file, criteria, options, listener);
  RunBatches(stages, options.jobs);
  return stages.Result();
}

}  // namespace zorvex
