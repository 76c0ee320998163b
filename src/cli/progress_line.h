#pragma once
// The progress of a command that reads a whole game file, on one line of
// standard error that is redrawn in place while the work goes on and cleared
// at its end: the input read (of its size, when that is known; a compressed
// file's compressed bytes), the games, plies per second and the time left.
// It appears once the work has run for half a second, and only when standard
// error is a terminal, unless --progress or --quiet says otherwise; without
// it nothing is counted or drawn.
//
// A command shows it by making one for the length of its run and handing the
// counts to the run:
//
//   ProgressLine progress(ReadProgressMode(arguments));
//   options.counts = progress.Counts();
//
// and by writing what else goes to the terminal meanwhile inside a Held.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "cli/arguments.h"
#include "collection/run_counts.h"
#include "text/text_file.h"

namespace zorvex::cli {

// --progress shows the line whatever standard error is, --quiet never; the
// last one given counts.
inline constexpr OptionRule kProgressOption{"--progress", false};
inline constexpr OptionRule kQuietOption{"--quiet", false};

enum class ProgressMode { Auto, On, Off };

ProgressMode ReadProgressMode(const ParsedArguments& arguments);

class ProgressLine final : public InputWatch {
 public:
  // Draws on the descriptor when the mode, or in Auto whether it is a
  // terminal, says so.
  explicit ProgressLine(ProgressMode mode, int descriptor = 2);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // What the run counts into; null when no line is shown.
  RunCounts* Counts() { return shown_ ? &counts_ : nullptr; }

  // Other text for the terminal while the line may be there: the line is
  // cleared first, and the stream flushed before it is drawn again.
  class Held {
   public:
    Held(ProgressLine* line, std::ostream& stream);
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    ProgressLine* const line_;
    std::ostream& stream_;
  };

  void Opened(std::int64_t size) override;
  void Read(std::size_t count) override;
  bool Stopped() override { return false; }

 private:
  void Draw();
  void Clear();

  const int descriptor_;
  const bool shown_;
  const std::chrono::steady_clock::time_point start_;
  RunCounts counts_;
  std::atomic<std::int64_t> read_{0};
  std::atomic<std::int64_t> total_{-1};

  // Under mutex_: the line on the terminal and the drawing thread's stop.
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stop_ = false;
  bool drawn_ = false;
  std::thread drawer_;
};

}  // namespace zorvex::cli
