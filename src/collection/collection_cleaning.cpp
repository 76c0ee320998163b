#include "collection/collection_cleaning.h"

#include <memory>
#include <vector>

#include "collection/batch_pipeline.h"
#include "collection/collection_file.h"
#include "collection/game_batch.h"
#include "pgn/game_writer.h"
#include "program/error_report.h"

namespace zorvex {

namespace {

// What a batch holds for each character of game text: the text as read, as
// split and as written.
constexpr std::size_t kHeldPerCharacter = 3;

struct CleanBatch {
  ReadGames read;
  // One per game of read.games: kept, or dropped.
  struct Cleaned {
    bool kept = false;
    DropReason reason = DropReason::BadMove;
    std::string message;
    // With a choice: how the game was judged, and where its text ends in
    // texts.
    GameJudgement judgement;
    std::size_t textEnd = 0;
  };
  std::vector<Cleaned> cleaned;
  // What is written for the kept games, one after another.
  std::string texts;

  void Clear() {
    read.Clear();
    cleaned.clear();
    texts.clear();
  }
};

class CleanStages final : public BatchStages<CleanBatch> {
 public:
  CleanStages(TextFile& input, TextFile& output, const CleaningReport& report, int workers,
              GameChoice* choice)
      : reader_(input, {0, kCleaningTextLimit}, workers,
                BatchReader::BatchText(workers, kHeldPerCharacter)),
        output_(output),
        report_(report),
        choice_(choice) {
    for (int w = 0; w < workers; ++w) {
      cleaners_.push_back(std::make_unique<GameCleaner>());
      if (choice_ != nullptr) judges_.push_back(choice_->MakeJudge());
    }
  }

  bool Fill(CleanBatch& batch) override { return reader_.Fill(batch.read); }

  void Process(CleanBatch& batch, int worker) override {
    reader_.Prepare(batch.read, worker);
    GameCleaner& cleaner = *cleaners_[static_cast<std::size_t>(worker)];
    for (const ReadGames::Game& game : batch.read.games) {
      CleanedGame cleaned = cleaner.Clean(batch.read.View(game));
      CleanBatch::Cleaned& entry = batch.cleaned.emplace_back();
      entry.kept = cleaned.kept;
      entry.reason = cleaned.reason;
      entry.message = std::move(cleaned.message);
      if (choice_ != nullptr) {
        entry.judgement = judges_[static_cast<std::size_t>(worker)]->Judge(
            cleaned.readBack ? cleaned.View() : batch.read.View(game));
        // A game that does not meet the choice is never written.
        if (!entry.judgement.meets) cleaned.kept = false;
      }
      // Made here, so that the one writing thread only writes.
      if (cleaned.kept) AppendGameText(batch.texts, cleaned.text);
      entry.textEnd = batch.texts.size();
    }
  }

  bool Deliver(CleanBatch& batch) override {
    reader_.Number(batch.read);
    if (choice_ != nullptr) return DeliverChosen(batch);
    // The texts of the kept games lie one after another, in file order.
    // A failed write is kept by the output file; the run stops there.
    const bool written = batch.texts.empty() || output_.Write(batch.texts).Ok();
    if (report_.counts != nullptr) {
      report_.counts->Add(static_cast<std::int64_t>(batch.read.games.size()), 0);
    }
    batch.read.InFileOrder(
        [this](const ReaderNotice& notice) {
          if (report_.notice) report_.notice(notice);
        },
        [&](std::size_t index) { Count(batch, index); });
    return written;
  }

  const CleaningCounts& Counts() const { return counts_; }
  // Once the choice is done, a read that failed after its last game does not
  // count.
  int ReadFailure() const { return done_ ? 0 : reader_.ReadFailure(); }

 private:
  // Takes the judgements in file order: the chosen games alone are written,
  // counted and reported; nothing after the game with which the choice is
  // done.
  bool DeliverChosen(CleanBatch& batch) {
    chosenTexts_.clear();
    std::size_t textFrom = 0;
    batch.read.InFileOrder(
        [this](const ReaderNotice& notice) {
          if (!done_ && report_.notice) report_.notice(notice);
        },
        [&](std::size_t index) {
          const CleanBatch::Cleaned& entry = batch.cleaned[index];
          const std::size_t textTo = entry.textEnd;
          const bool chosen = !done_ && entry.judgement.meets && choice_->Take(entry.judgement);
          if (chosen) {
            Count(batch, index);
            chosenTexts_.append(batch.texts, textFrom, textTo - textFrom);
            done_ = choice_->Done();
          }
          textFrom = textTo;
        });
    return (chosenTexts_.empty() || output_.Write(chosenTexts_).Ok()) && !done_;
  }

  void Count(const CleanBatch& batch, std::size_t index) {
    const CleanBatch::Cleaned& entry = batch.cleaned[index];
    ++counts_.games;
    if (entry.kept) {
      ++counts_.kept;
      return;
    }
    ++counts_.dropped;
    if (report_.dropped) {
      report_.dropped({batch.read.games[index].number, entry.reason, entry.message});
    }
  }

  BatchReader reader_;
  TextFile& output_;
  const CleaningReport& report_;
  std::vector<std::unique_ptr<GameCleaner>> cleaners_;
  GameChoice* const choice_;
  std::vector<std::unique_ptr<GameJudging>> judges_;
  std::string chosenTexts_;
  bool done_ = false;
  CleaningCounts counts_;
};

}  // namespace

std::string DroppedGameText(const DroppedGame& game) { return game.message; }

CleaningOutcome CleanCollection(std::string_view inputName, TextFile& output,
                                const CleaningReport& report, int jobs, GameChoice* choice) {
  CleaningOutcome outcome;
  const std::unique_ptr<TextFile> input = InputFileNamed(inputName);
  if (!OpenForGames(*input, inputName, outcome.message)) return outcome;
  {
    // The rules report through the reporter; none of their reports can
    // arise from positions reached by play, and each would end the program.
    ErrorReporterScope reporter;
    CleanStages stages(*input, output, report, jobs > 1 ? jobs : 1, choice);
    RunBatches(stages, jobs);
    outcome.counts = stages.Counts();
    outcome.readFailure = stages.ReadFailure();
  }
  // A read that failed is in the outcome; a failed write is kept by the
  // output file.
  static_cast<void>(input->Close());
  outcome.read = outcome.counts.games > 0;
  if (!outcome.read) outcome.message = kNoGamesToGet;
  return outcome;
}

}  // namespace zorvex
