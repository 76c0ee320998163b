#pragma once
// The reading of a game file for the window while the user waits: once it
// has gone on for half a second, the windowing's progress dialog shows how
// far it has come (the input read of its size, the games of a run that
// counts them, their rate and the time left), and its Cancel stops the reading, whose text then
// ends as a read that was stopped.
//
// The dialog is drawn, and the window's input handled, on the window's own
// thread only: from the reading, when that runs there, or while Run waits
// for work done on another thread.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "collection/run_counts.h"
#include "text/text_file.h"
#include "ui/windowing.h"

namespace zorvex::ui {

inline constexpr std::chrono::milliseconds kProgressDelay{500};

class LoadProgress final : public InputWatch {
 public:
  // Watches every game file opened for reading until destroyed; the dialog,
  // captioned `caption`, comes after `delay`.
  LoadProgress(Windowing& windowing, std::string caption,
               std::chrono::milliseconds delay = kProgressDelay);
  ~LoadProgress();
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // Does the work on a thread of its own and returns when it has ended,
  // showing the progress meanwhile.
  void Run(const std::function<void()>& work);
  // What a run over the whole file counts into, for the figures.
  RunCounts& Counts() { return counts_; }
  // Whether the user pressed Cancel.
  bool Cancelled() const { return cancelled_.load(); }
  // Closes the dialog, once the reading has ended, before what is shown next;
  // none is opened afterwards.
  void Close();

  void Opened(std::int64_t size) override;
  void Read(std::size_t count) override;
  bool Stopped() override;

 private:
  // On the window's thread: the dialog, once it is due, with the figures.
  void Show();

  Windowing& windowing_;
  const std::string caption_;
  const std::chrono::steady_clock::time_point start_;
  const std::chrono::milliseconds delay_;
  const std::thread::id windowThread_;
  RunCounts counts_;
  std::atomic<std::int64_t> read_{0};
  std::atomic<std::int64_t> total_{-1};
  std::atomic<bool> cancelled_{false};
  // The window's thread's own.
  std::unique_ptr<ProgressDialog> dialog_;
  bool closed_ = false;
  std::chrono::steady_clock::time_point shown_;
};

}  // namespace zorvex::ui
