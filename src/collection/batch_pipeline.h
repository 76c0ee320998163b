#pragma once
// Work on a stream of batches with a fixed pool of threads and ordered
// results. The threads fill batches from the input one at a time, so the
// batches are numbered in input order, and keep a few filled ahead, so that a
// thread done with a batch takes the next one at once instead of waiting for
// its turn to fill. Each thread processes the batch it took and hands back
// every processed batch that is next in order, through a reorder buffer; one
// thread at a time hands back. At most a fixed number of batches is in
// flight (filled and not yet handed back), so a batch that is slow to
// process holds the filling back and memory stays bounded whatever the
// input. The batches are kept and reused, so a run allocates only while its
// buffers grow.
//
// The processing rule, which stages may rely on: the batches are taken for
// processing in the order they were filled, each by one thread that
// processes it to the end before it takes another. So when a batch is being
// processed, every batch filled before it is being processed or is processed
// already; a stage that waits in Process for the batches before its own (as
// the splitting of a file's chunks does when the positions' text is written)
// waits for threads that are working on them, never for one that waits
// itself. A batch filled ahead and not yet taken when the run stops is never
// processed.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zorvex {

template <class Batch>
class BatchStages {
 public:
  virtual ~BatchStages() = default;
  // Fills an emptied batch with the next part of the input. False once the
  // input has ended; the batch is processed and handed back all the same.
  virtual bool Fill(Batch& batch) = 0;
  // Processes a batch as worker `worker` (0 .. jobs - 1), which no other
  // thread is meanwhile.
  virtual void Process(Batch& batch, int worker) = 0;
  // Takes back a processed batch, in filling order. False stops the run: no
  // later batch is taken back.
  virtual bool Deliver(Batch& batch) = 0;
};

// Batches in flight per thread: one being processed and two waiting to be
// handed back, so that a thread that the system holds up for a while holds
// the others back only after they have run ahead of it by two batches each.
inline constexpr int kBatchesPerWorker = 3;
// Batches filled ahead at most, of those in flight: enough for the threads
// that end their batches at about the same time.
inline constexpr int kFilledAhead = 4;
// The batches in flight at most on `jobs` threads.
constexpr int BatchWindow(int jobs) { return kBatchesPerWorker * jobs + kFilledAhead; }

namespace batch_detail {

template <class Batch>
class Run {
 public:
  Run(BatchStages<Batch>& stages, int jobs)
      : stages_(stages), jobs_(jobs), window_(BatchWindow(jobs)) {}

  // When the calling thread's work left by an exception (a halt in a test),
  // the others stop at their next batch.
  ~Run() {
    if (!threads_.empty()) Stop();
    Join();
  }

  // Waits for the other threads, which hand back what they processed; then
  // throws what a stage threw on one of them.
  void Finish() {
    Join();
    if (error_) std::rethrow_exception(error_);
  }

  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  void Work(int worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
      mayWork_.wait(lock,
                    [this] { return stopped_ || !filled_.empty() || inputEnded_ || MayFill(); });
      if (stopped_) return;
      // Fills the batches the threads take next, this one the first of them:
      // the batches are taken, and their processing starts, in input order.
      if (MayFill()) FillAhead(lock);
      if (filled_.empty()) return;
      const auto [number, batch] = filled_.front();
      filled_.pop_front();
      lock.unlock();
      stages_.Process(*batch, worker);
      lock.lock();
      processed_[number] = batch;
      DeliverReady(lock);
    }
  }

 private:
  // Hands back the batches that are next in order, unless another thread is
  // doing so; it then takes these too.
  void DeliverReady(std::unique_lock<std::mutex>& lock) {
    if (delivering_) return;
    delivering_ = true;
    for (auto next = processed_.find(delivered_); !stopped_ && next != processed_.end();
         next = processed_.find(delivered_)) {
      Batch* batch = next->second;
      processed_.erase(next);
      lock.unlock();
      const bool more = stages_.Deliver(*batch);
      lock.lock();
      ++delivered_;
      spare_.push_back(batch);
      stopped_ = stopped_ || !more;
    }
    delivering_ = false;
    SignalFilling();
  }

  // Fills batches for the threads to take, one at least, as long as the
  // input goes on, fewer than kFilledAhead wait and the window has room.
  // Called with the lock held, by one thread at a time.
  void FillAhead(std::unique_lock<std::mutex>& lock) {
    filling_ = true;
    do {
      Batch* batch = TakeSpare();
      const std::int64_t number = numbered_++;
      lock.unlock();
      const bool more = stages_.Fill(*batch);
      lock.lock();
      inputEnded_ = !more;
      filled_.emplace_back(number, batch);
      // The other threads start once the input goes on after its first
      // batch: a small input is worked on by the calling thread alone, as
      // fast as on one thread.
      if (!inputEnded_ && !othersStarted_) StartOthers();
      mayWork_.notify_one();
    } while (!inputEnded_ && !stopped_ && filled_.size() < static_cast<std::size_t>(kFilledAhead) &&
             HasRoom());
    filling_ = false;
    SignalFilling();
  }

  // Starts workers 1 .. jobs - 1, from the calling thread (the only one
  // that fills before they run), with the lock held: they take the lock
  // once it lets go. When one cannot be started, the exception leaves the
  // calling thread's work, and the destructor stops the ones started.
  void StartOthers() {
    othersStarted_ = true;
    for (int worker = 1; worker < jobs_; ++worker) {
      threads_.emplace_back([this, worker] {
        try {
          Work(worker);
        } catch (...) {
          Fail(std::current_exception());
        }
      });
    }
  }

  bool HasRoom() const { return numbered_ - delivered_ < window_; }
  bool MayFill() const {
    return !filling_ && !inputEnded_ && !stopped_ &&
           filled_.size() < static_cast<std::size_t>(kFilledAhead) && HasRoom();
  }

  // Wakes one thread to fill when one may, or every thread when the run has
  // ended. Called with the lock held.
  void SignalFilling() {
    if (stopped_ || inputEnded_) {
      mayWork_.notify_all();
    } else if (MayFill()) {
      mayWork_.notify_one();
    }
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    SignalFilling();
  }

  // A stage threw on another thread than the calling one: the run stops as
  // if the consumer had stopped it, and the first such exception is kept for
  // the calling thread.
  void Fail(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    if (!error_) error_ = std::move(error);
    stopped_ = true;
    SignalFilling();
  }

  void Join() {
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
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
  const int jobs_;
  const std::int64_t window_;
  std::mutex mutex_;
  // Threads wait here for a filled batch or their turn to fill.
  std::condition_variable mayWork_;
  std::vector<std::unique_ptr<Batch>> owned_;
  std::vector<Batch*> spare_;
  // Filled and not yet taken, in input order, with their numbers.
  std::deque<std::pair<std::int64_t, Batch*>> filled_;
  std::map<std::int64_t, Batch*> processed_;
  std::int64_t numbered_ = 0;
  std::int64_t delivered_ = 0;
  bool filling_ = false;
  bool delivering_ = false;
  bool inputEnded_ = false;
  bool stopped_ = false;
  bool othersStarted_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> threads_;
};

}  // namespace batch_detail

// Runs the stages on `jobs` threads, the calling thread one of them (worker
// 0); the others start when the input goes on after its first batch. Deliver
// runs on one thread at a time, which may be any of them. With fewer than 2
// every stage runs on the calling thread, one batch after another.
//
// A stage that throws ends the run on every number of threads: no batch is
// filled after it, no batch after the one it threw on is delivered, and
// RunBatches throws the exception on the calling thread once every other
// thread has stopped. Each of them first finishes the batch it holds, so a
// stage that waits in Process for a batch of another thread must not wait
// for one whose stage threw before it was handed on.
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
  run.Work(0);
  run.Finish();
}

}  // namespace zorvex
