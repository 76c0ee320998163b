#pragma once
// Work on a stream of batches with a fixed pool of threads and ordered
// results. One thread fills the batches from the input, one after another;
// the workers process them in any order; the calling thread takes them back
// in the order they were filled, through a reorder buffer. At most a fixed
// number of batches is in flight (filled and not yet taken back), so a slow
// taker holds the filling back and memory stays bounded whatever the input.
// The batches are kept and reused, so a run allocates only while its buffers
// grow.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvex {

template <class Batch>
class BatchStages {
 public:
  virtual ~BatchStages() = default;
  // Fills an emptied batch with the next part of the input, on the filling
  // thread. False once the input has ended; the batch is processed and taken
  // back all the same.
  virtual bool Fill(Batch& batch) = 0;
  // Processes a batch on worker `worker` (0 .. jobs - 1), which no other
  // thread uses meanwhile.
  virtual void Process(Batch& batch, int worker) = 0;
  // Takes back a processed batch, in filling order, on the calling thread.
  // False stops the run: no later batch is taken back.
  virtual bool Deliver(Batch& batch) = 0;
};

// Batches in flight per worker: one being processed and one waiting.
inline constexpr int kBatchesPerWorker = 2;

namespace batch_detail {

template <class Batch>
class Run {
 public:
  Run(BatchStages<Batch>& stages, int jobs)
      : stages_(stages), window_(kBatchesPerWorker * jobs + 2) {
    filler_ = std::thread([this] { FillAll(); });
    for (int worker = 0; worker < jobs; ++worker) {
      workers_.emplace_back([this, worker] { ProcessAll(worker); });
    }
  }

  // Also when a delivery leaves by an exception (a halt in a test).
  ~Run() {
    Stop();
    filler_.join();
    for (std::thread& worker : workers_) worker.join();
  }

  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  void DeliverAll() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return Ready() || Finished(); });
      if (!Ready()) return;
      auto found = processed_.find(delivered_);
      Batch* batch = found->second;
      processed_.erase(found);
      lock.unlock();
      const bool more = stages_.Deliver(*batch);
      lock.lock();
      ++delivered_;
      spare_.push_back(batch);
      stopped_ = stopped_ || !more;
      changed_.notify_all();
      if (stopped_) return;
    }
  }

 private:
  bool Ready() const { return !stopped_ && processed_.count(delivered_) != 0; }
  bool Finished() const { return stopped_ || (inputEnded_ && delivered_ == filled_); }

  void Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

  void FillAll() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopped_ || filled_ - delivered_ < window_; });
      if (stopped_) return;
      Batch* batch = TakeSpare();
      lock.unlock();
      const bool more = stages_.Fill(*batch);
      lock.lock();
      waiting_.push_back({filled_++, batch});
      inputEnded_ = !more;
      changed_.notify_all();
      if (!more) return;
    }
  }

  void ProcessAll(int worker) {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopped_ || !waiting_.empty() || inputEnded_; });
      if (stopped_ || waiting_.empty()) return;
      const auto [number, batch] = waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      stages_.Process(*batch, worker);
      lock.lock();
      processed_[number] = batch;
      changed_.notify_all();
    }
  }

  // Called with the lock held.
  Batch* TakeSpare() {
    if (spare_.empty()) {
      owned_.push_back(std::make_unique<Batch>());
      return owned_.back().get();
    }
    Batch* batch = spare_.back();
    spare_.pop_back();
    batch->Clear();
    return batch;
  }

  BatchStages<Batch>& stages_;
  const std::int64_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<Batch>> owned_;
  std::vector<Batch*> spare_;
  std::deque<std::pair<std::int64_t, Batch*>> waiting_;
  std::map<std::int64_t, Batch*> processed_;
  std::int64_t filled_ = 0;
  std::int64_t delivered_ = 0;
  bool inputEnded_ = false;
  bool stopped_ = false;
  std::thread filler_;
  std::vector<std::thread> workers_;
};

}  // namespace batch_detail

// Runs the stages with `jobs` worker threads. With fewer than 2 every stage
// runs on the calling thread, one batch after another, as worker 0.
template <class Batch>
void RunBatches(BatchStages<Batch>& stages, int jobs) {
  if (jobs < 2) {
    Batch batch;
    for (bool more = true; more;) {
      batch.Clear();
      more = stages.Fill(batch);
      stages.Process(batch, 0);
      more = stages.Deliver(batch) && more;
    }
    return;
  }
  batch_detail::Run<Batch> run(stages, jobs);
  run.DeliverAll();
}

}  // namespace zorvex
