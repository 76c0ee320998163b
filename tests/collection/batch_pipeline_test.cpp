#include "collection/batch_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zorvex {
namespace {

using std::chrono::microseconds;
using namespace std::chrono_literals;

// Ends the test program when the run it guards has not ended within its
// bound: a hung pipeline cannot be got back from, and no test waits without
// an end.
class Deadline {
 public:
  explicit Deadline(std::chrono::seconds bound)
      : test_(::testing::UnitTest::GetInstance()->current_test_info()->name()),
        watch_([this, bound] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, bound, [this] { return done_; })) {
            std::fprintf(stderr, "%s: the pipeline did not end within %lld s\n", test_.c_str(),
                         static_cast<long long>(bound.count()));
            std::abort();
          }
        }) {}
  ~Deadline() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    watch_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  const std::string test_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watch_;
};

// A bounded wait inside a stage that found its condition false at the end.
constexpr auto kStageWaitBound = 10s;
constexpr auto kRunBound = 60s;

struct Job {
  std::int64_t number = -1;
  microseconds delay{0};

  void Clear() {
    number = -1;
    delay = {};
  }
};

enum class Stage { Fill, Process, Deliver };
enum class On { CallingThread, OtherThread };

const char* StageName(Stage stage) {
  switch (stage) {
    case Stage::Fill:
      return "Fill";
    case Stage::Process:
      return "Process";
    case Stage::Deliver:
      return "Deliver";
  }
  return "?";
}

struct StageFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Throwing {
  Stage stage;
  On on;
  // The first batch that may throw.
  std::int64_t from;
};

struct PipelineRun {
  int jobs = 4;
  // Batches of the input; 0: the input has no end.
  std::int64_t count = 0;
  // Each batch is processed for a random time up to this.
  microseconds longest{200};
  unsigned seed = 1;
  // Deliver returns false for this batch.
  std::int64_t stopAt = -1;
  std::optional<Throwing> throwing;
  // Process of batch 0 waits until the window is full, and a little more.
  bool holdFirst = false;
  // Process of each batch waits until every batch before it is processed,
  // as the numbering of a file's chunks does.
  bool waitForEarlier = false;
};

// Numbered batches with fake stages. Records which thread filled and
// processed each one, the order of delivery, and every broken promise of
// the pipeline.
class FakeStages final : public BatchStages<Job> {
 public:
  explicit FakeStages(const PipelineRun& setup)
      : setup_(setup),
        window_(BatchWindow(setup.jobs)),
        caller_(std::this_thread::get_id()),
        random_(setup.seed),
        busy_(static_cast<std::size_t>(std::max(setup.jobs, 1)), false) {}

  struct Record {
    std::thread::id filler;
    std::thread::id processor;
    bool processed = false;
  };

  bool Fill(Job& job) override {
    if (fillers_.fetch_add(1) != 0) Broken("two threads fill at once");
    std::unique_lock lock(mutex_);
    CheckRunning("Fill");
    const std::thread::id self = std::this_thread::get_id();
    if (job.number != -1) Broken("a batch came to Fill without being emptied");
    job.number = static_cast<std::int64_t>(records_.size());
    job.delay = microseconds(random_() % (static_cast<unsigned>(setup_.longest.count()) + 1));
    records_.push_back({self, {}, false});
    ++inFlight_;
    maxInFlight_ = std::max(maxInFlight_, inFlight_);
    if (inFlight_ > window_) Broken("more than BatchWindow(jobs) batches in flight");
    changed_.notify_all();
    const bool more = setup_.count == 0 || job.number + 1 < setup_.count;
    fillers_.fetch_sub(1);
    if (Throws(Stage::Fill, job.number)) throw StageFailure(StageName(Stage::Fill));
    return more;
  }

  void Process(Job& job, int worker) override {
    const std::thread::id self = std::this_thread::get_id();
    const auto slot = static_cast<std::size_t>(worker);
    std::unique_lock lock(mutex_);
    CheckRunning("Process");
    if (worker < 0 || slot >= busy_.size()) {
      Broken("worker " + std::to_string(worker) + " is out of range");
      return;
    }
    if ((self == caller_) != (worker == 0)) Broken("worker 0 is not the calling thread");
    if (busy_[slot]) Broken("two threads process as worker " + std::to_string(worker));
    busy_[slot] = true;
    records_[Index(job)].processor = self;
    if (Throws(Stage::Process, job.number)) {
      busy_[slot] = false;
      throw StageFailure(StageName(Stage::Process));
    }
    if (setup_.holdFirst && job.number == 0) {
      if (!changed_.wait_for(lock, kStageWaitBound, [this] { return inFlight_ >= window_; })) {
        Broken("the window never filled up behind a slow batch");
      }
      // Time for a pipeline that fills past its window to do so.
      lock.unlock();
      std::this_thread::sleep_for(30ms);
      lock.lock();
    }
    if (setup_.waitForEarlier && !changed_.wait_for(lock, kStageWaitBound, [this, &job] {
          return processedBefore_ >= job.number;
        })) {
      Broken("batch " + std::to_string(job.number) + " waited in vain for the batches before it");
    }
    lock.unlock();
    std::this_thread::sleep_for(job.delay);
    lock.lock();
    busy_[slot] = false;
    records_[Index(job)].processed = true;
    while (processedBefore_ < static_cast<std::int64_t>(records_.size()) &&
           records_[static_cast<std::size_t>(processedBefore_)].processed) {
      ++processedBefore_;
    }
    if (processedBefore_ <= job.number) ++reordered_;
    changed_.notify_all();
  }

  bool Deliver(Job& job) override {
    if (deliverers_.fetch_add(1) != 0) Broken("two threads deliver at once");
    std::unique_lock lock(mutex_);
    CheckRunning("Deliver");
    const auto next = static_cast<std::int64_t>(delivered_.size());
    if (job.number != next) {
      Broken("batch " + std::to_string(job.number) + " was delivered when " + std::to_string(next) +
             " was next");
    }
    if (!records_[Index(job)].processed) {
      Broken("batch " + std::to_string(job.number) + " was delivered unprocessed");
    }
    delivered_.push_back(job.number);
    --inFlight_;
    deliverers_.fetch_sub(1);
    if (Throws(Stage::Deliver, job.number)) throw StageFailure(StageName(Stage::Deliver));
    return job.number != setup_.stopAt;
  }

  // Runs the stages; the message of the StageFailure that RunBatches threw,
  // if it threw one.
  std::optional<std::string> Run() {
    std::optional<std::string> thrown;
    {
      const Deadline deadline(kRunBound);
      try {
        RunBatches(*this, setup_.jobs);
      } catch (const StageFailure& failure) {
        thrown = failure.what();
      }
    }
    const std::lock_guard lock(mutex_);
    returned_ = true;
    return thrown;
  }

  // Read once the run has ended.
  const std::vector<std::string>& Faults() const { return broken_; }
  const std::deque<Record>& Records() const { return records_; }
  const std::vector<std::int64_t>& Delivered() const { return delivered_; }
  std::int64_t MaxInFlight() const { return maxInFlight_; }
  // Batches whose processing ended before that of a batch filled earlier.
  std::int64_t Reordered() const { return reordered_; }
  std::optional<std::int64_t> ThrownAt() const { return thrownAt_; }
  std::thread::id Caller() const { return caller_; }

 private:
  static std::size_t Index(const Job& job) { return static_cast<std::size_t>(job.number); }

  void Broken(const std::string& what) {
    const std::lock_guard lock(brokenMutex_);
    if (broken_.size() < 20) broken_.push_back(what);
  }

  // Called with mutex_ held.
  void CheckRunning(const char* stage) {
    if (returned_) Broken(std::string(stage) + " ran after RunBatches had returned");
  }

  // Whether the stage is to throw on this batch, on this thread: once in a
  // run. Called with mutex_ held, which the exception releases.
  bool Throws(Stage stage, std::int64_t number) {
    if (!setup_.throwing || thrownAt_) return false;
    const Throwing& throwing = *setup_.throwing;
    const bool onCaller = std::this_thread::get_id() == caller_;
    if (throwing.stage != stage || number < throwing.from ||
        onCaller != (throwing.on == On::CallingThread)) {
      return false;
    }
    thrownAt_ = number;
    return true;
  }

  const PipelineRun setup_;
  const std::int64_t window_;
  const std::thread::id caller_;
  std::atomic<int> fillers_{0};
  std::atomic<int> deliverers_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::mt19937 random_;
  std::deque<Record> records_;
  std::vector<bool> busy_;
  std::vector<std::int64_t> delivered_;
  std::int64_t inFlight_ = 0;
  std::int64_t maxInFlight_ = 0;
  std::int64_t processedBefore_ = 0;
  std::int64_t reordered_ = 0;
  std::optional<std::int64_t> thrownAt_;
  bool returned_ = false;
  std::mutex brokenMutex_;
  std::vector<std::string> broken_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Whether the delivered batches are 0, 1, 2, ... `count` of them.
bool InFillOrder(const std::vector<std::int64_t>& delivered, std::int64_t count) {
  if (static_cast<std::int64_t>(delivered.size()) != count) return false;
  for (std::size_t k = 0; k < delivered.size(); ++k) {
    if (delivered[k] != static_cast<std::int64_t>(k)) return false;
  }
  return true;
}

std::set<std::thread::id> Processors(const FakeStages& stages) {
  std::set<std::thread::id> threads;
  for (const FakeStages::Record& record : stages.Records()) threads.insert(record.processor);
  return threads;
}

class Jobs : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Threads, Jobs, ::testing::Values(1, 2, 3, 4, 8));

TEST_P(Jobs, DeliversInFillOrderWhateverTheProcessingTimes) {
  PipelineRun setup;
  setup.jobs = GetParam();
  setup.count = 400;
  setup.seed = 17u + static_cast<unsigned>(GetParam());
  FakeStages stages(setup);
  EXPECT_EQ(stages.Run(), std::nullopt);
  EXPECT_EQ(Joined(stages.Faults()), "");
  EXPECT_TRUE(InFillOrder(stages.Delivered(), setup.count));
  if (setup.jobs > 1) {
    // The random times did what they are for: batches finished out of order,
    // on several threads.
    EXPECT_GT(stages.Reordered(), 0);
    EXPECT_GT(Processors(stages).size(), 1u);
  }
}

// The rule a stage that waits in Process for the batches before its own
// relies on: the batches are taken for processing in fill order, each by one
// thread that processes it to the end. Such a Process then always ends.
TEST_P(Jobs, BatchesAreTakenInFillOrder) {
  PipelineRun setup;
  setup.jobs = GetParam();
  setup.count = 300;
  setup.seed = 29u + static_cast<unsigned>(GetParam());
  setup.waitForEarlier = true;
  FakeStages stages(setup);
  EXPECT_EQ(stages.Run(), std::nullopt);
  EXPECT_EQ(Joined(stages.Faults()), "");
  EXPECT_TRUE(InFillOrder(stages.Delivered(), setup.count));
  ASSERT_EQ(stages.Records().size(), static_cast<std::size_t>(setup.count));
  for (const FakeStages::Record& record : stages.Records()) EXPECT_TRUE(record.processed);
  if (setup.jobs > 1) {
    EXPECT_GT(Processors(stages).size(), 1u);
  } else {
    EXPECT_EQ(Processors(stages), std::set<std::thread::id>{stages.Caller()});
  }
}

TEST_P(Jobs, AStopFromTheConsumerEndsAnEndlessInput) {
  for (const std::int64_t stopAt : {0, 7, 60}) {
    SCOPED_TRACE("stop at batch " + std::to_string(stopAt));
    PipelineRun setup;
    setup.jobs = GetParam();
    setup.seed = 41u + static_cast<unsigned>(stopAt);
    setup.stopAt = stopAt;
    FakeStages stages(setup);
    EXPECT_EQ(stages.Run(), std::nullopt);
    EXPECT_EQ(Joined(stages.Faults()), "");
    EXPECT_TRUE(InFillOrder(stages.Delivered(), stopAt + 1));
    EXPECT_LE(static_cast<std::int64_t>(stages.Records().size()),
              stopAt + 1 + BatchWindow(setup.jobs));
  }
}

class SeveralJobs : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Threads, SeveralJobs, ::testing::Values(2, 3, 4, 8));

// Never more than BatchWindow(jobs) batches filled and not yet delivered,
// and as many when the first batch is slow. (One thread holds one batch at
// a time.)
TEST_P(SeveralJobs, NoMoreThanTheWindowIsInFlight) {
  PipelineRun setup;
  setup.jobs = GetParam();
  setup.count = 5 * BatchWindow(setup.jobs);
  setup.seed = 53u + static_cast<unsigned>(GetParam());
  setup.holdFirst = true;
  FakeStages stages(setup);
  EXPECT_EQ(stages.Run(), std::nullopt);
  EXPECT_EQ(Joined(stages.Faults()), "");
  EXPECT_TRUE(InFillOrder(stages.Delivered(), setup.count));
  EXPECT_EQ(stages.MaxInFlight(), BatchWindow(setup.jobs));
}

struct ThrowCase {
  Stage stage;
  On on;
  int jobs;
};

std::string ThrowCaseName(const ::testing::TestParamInfo<ThrowCase>& info) {
  return std::string(StageName(info.param.stage)) +
         (info.param.on == On::CallingThread ? "OnTheCallingThread" : "OnAnotherThread") +
         std::to_string(info.param.jobs) + "Jobs";
}

class AThrowingStage : public ::testing::TestWithParam<ThrowCase> {};

// On the calling thread the exception leaves Work, and the run's destructor
// stops and joins the others (the way a halt leaves in tests); on another
// thread the pipeline carries it to the calling thread. Either way the run
// ends on an endless input, RunBatches throws the stage's exception once no
// stage runs any more, no batch after the failing one is delivered, and
// every batch delivered was processed.
TEST_P(AThrowingStage, EndsTheRunAndReachesTheCaller) {
  const ThrowCase& param = GetParam();
  PipelineRun setup;
  setup.jobs = param.jobs;
  setup.seed = 67u + static_cast<unsigned>(param.jobs);
  setup.throwing = Throwing{param.stage, param.on, 25};
  FakeStages stages(setup);
  EXPECT_EQ(stages.Run(), std::string(StageName(param.stage)));
  EXPECT_EQ(Joined(stages.Faults()), "");
  ASSERT_TRUE(stages.ThrownAt().has_value());
  const std::int64_t failed = *stages.ThrownAt();
  const std::vector<std::int64_t>& delivered = stages.Delivered();
  ASSERT_FALSE(delivered.empty());
  EXPECT_TRUE(InFillOrder(delivered, static_cast<std::int64_t>(delivered.size())));
  if (param.stage == Stage::Deliver) {
    EXPECT_EQ(delivered.back(), failed);
  } else {
    EXPECT_LT(delivered.back(), failed);
  }
  for (const std::int64_t number : delivered) {
    EXPECT_TRUE(stages.Records()[static_cast<std::size_t>(number)].processed) << "batch " << number;
  }
  if (param.stage != Stage::Deliver) {
    EXPECT_FALSE(stages.Records()[static_cast<std::size_t>(failed)].processed);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, AThrowingStage,
                         ::testing::Values(ThrowCase{Stage::Fill, On::CallingThread, 1},
                                           ThrowCase{Stage::Process, On::CallingThread, 1},
                                           ThrowCase{Stage::Deliver, On::CallingThread, 1},
                                           ThrowCase{Stage::Fill, On::CallingThread, 4},
                                           ThrowCase{Stage::Process, On::CallingThread, 4},
                                           ThrowCase{Stage::Deliver, On::CallingThread, 4},
                                           ThrowCase{Stage::Fill, On::OtherThread, 4},
                                           ThrowCase{Stage::Process, On::OtherThread, 4},
                                           ThrowCase{Stage::Deliver, On::OtherThread, 4},
                                           ThrowCase{Stage::Process, On::OtherThread, 2}),
                         ThrowCaseName);

}  // namespace
}  // namespace zorvex
