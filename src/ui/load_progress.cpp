/*
 * Counts the input read from game files and shows the figures in a progress dialog, whose Cancel
 * stops the reading. Readers report through Opened, Read and Stopped, possibly from the worker
 * thread Run starts, so the figures and the cancel flag are atomic. Show does the drawing on the
 * window's thread, called by Run's polling loop or by Stopped when the reading happens there.
 */
#include "ui/load_progress.h"

#include <algorithm>
#include <utility>

namespace zorvex::ui {

namespace {

using Clock = std::chrono::steady_clock;

// The figures change at most this often, and the window's input is handled
// at least this often while Run waits.
constexpr std::chrono::milliseconds kRedraw{100};
constexpr std::chrono::milliseconds kPoll{20};

}  // namespace

LoadProgress::LoadProgress(Windowing& windowing, std::string caption,
                           std::chrono::milliseconds delay)
    : windowing_(windowing),
      caption_(std::move(caption)),
      start_(Clock::now()),
      delay_(delay),
      windowThread_(std::this_thread::get_id()) {
  SetInputWatch(this);
}

LoadProgress::~LoadProgress() { SetInputWatch(nullptr); }

void LoadProgress::Run(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done.store(true);
  });
  // Shown once at least: a Cancel already pressed counts however soon the
  // work ends.
  do {
    Show();
  } while (!done.load() && (std::this_thread::sleep_for(kPoll), true));
  // The worker holds references to done and work, so it must have ended before this frame goes.
  worker.join();
}

void LoadProgress::Close() {
  closed_ = true;
  dialog_.reset();
}

void LoadProgress::Opened(std::int64_t size) { total_.store(size, std::memory_order_relaxed); }

void LoadProgress::Read(std::size_t count) {
  read_.fetch_add(static_cast<std::int64_t>(count), std::memory_order_relaxed);
}

bool LoadProgress::Stopped() {
  // On Run's worker thread the answer is the flag alone, since the dialog belongs to the window's
  // thread.
  if (std::this_thread::get_id() == windowThread_) Show();
  return cancelled_.load();
}

void LoadProgress::Show() {
  const Clock::time_point now = Clock::now();
  if (closed_ || cancelled_.load() || now - start_ < delay_) return;
  if (dialog_ && now - shown_ < kRedraw) return;
  if (!dialog_) {
    dialog_ = windowing_.OpenProgress(caption_);
    if (!dialog_) return;
  }
  shown_ = now;
  const std::int64_t read = read_.load(std::memory_order_relaxed);
  const std::int64_t total = total_.load(std::memory_order_relaxed);
  // The minimum caps the figure when more is read than was announced: 300 of 1200 gives 25, 1500
  // of 1200 gives 100. An unknown or zero size gives -1.
  const int percent = total > 0 ? static_cast<int>(100 * std::min(read, total) / total) : -1;
  const std::string text = ProgressText(read, total, counts_.games.load(std::memory_order_relaxed),
                                        counts_.plies.load(std::memory_order_relaxed),
                                        std::chrono::duration<double>(now - start_).count());
  // The flag is not reset, so after a Cancel later calls return at the top.
  if (!dialog_->Update(text, percent)) cancelled_.store(true);
}

}  // namespace zorvex::ui
