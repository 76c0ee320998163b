#include "cli/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "ui/ending_signals.h"

namespace zorvex::cli {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The line appears after this much work, and is drawn again this often.
constexpr auto kFirstDraw = 500ms;
constexpr auto kRedraw = 250ms;

// Carriage return and erase to the end of the line.
constexpr std::string_view kClearLine = "\r\x1b[K";

// The descriptor the line is on while it is there, for a signal that ends
// the program: it clears the line as it goes.
std::atomic<int> lineOn{-1};

void ClearAtSignal() noexcept {
  const int descriptor = lineOn.load();
  if (descriptor < 0) return;
  // Nothing more can be done about a write that fails while the program
  // ends.
  const ssize_t written = ::write(descriptor, kClearLine.data(), kClearLine.size());
  static_cast<void>(written);
}

void WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

ProgressMode ReadProgressMode(const ParsedArguments& arguments) {
  ProgressMode mode = ProgressMode::Auto;
  for (const auto& [name, value] : arguments.given) {
    if (name == kProgressOption.name) mode = ProgressMode::On;
    if (name == kQuietOption.name) mode = ProgressMode::Off;
  }
  return mode;
}

ProgressLine::ProgressLine(ProgressMode mode, int descriptor)
    : descriptor_(descriptor),
      shown_(mode == ProgressMode::On || (mode == ProgressMode::Auto && ::isatty(descriptor) == 1)),
      start_(Clock::now()) {
  if (!shown_) return;
  ui::AtEndingSignal(ClearAtSignal);
  SetInputWatch(this);
  drawer_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    if (stopping_.wait_until(lock, start_ + kFirstDraw, [this] { return stop_; })) return;
    while (!stop_) {
      Draw();
      stopping_.wait_for(lock, kRedraw, [this] { return stop_; });
    }
  });
}

ProgressLine::~ProgressLine() {
  if (!shown_) return;
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    Clear();
  }
  stopping_.notify_all();
  drawer_.join();
  SetInputWatch(nullptr);
}

void ProgressLine::Opened(std::int64_t size) { total_.store(size, std::memory_order_relaxed); }

void ProgressLine::Read(std::size_t count) {
  read_.fetch_add(static_cast<std::int64_t>(count), std::memory_order_relaxed);
}

void ProgressLine::Draw() {
  const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  std::string line =
      ProgressText(read_.load(std::memory_order_relaxed), total_.load(std::memory_order_relaxed),
                   counts_.games.load(std::memory_order_relaxed),
                   counts_.plies.load(std::memory_order_relaxed), seconds);
  // A line as wide as the terminal would wrap, and the next draw would not
  // overwrite it.
  struct winsize size {};
  if (::ioctl(descriptor_, TIOCGWINSZ, &size) == 0 && size.ws_col > 1 &&
      line.size() >= size.ws_col) {
    line.resize(size.ws_col - 1U);
  }
  line.insert(0, kClearLine);
  WriteAll(descriptor_, line);
  drawn_ = true;
  lineOn.store(descriptor_);
}

void ProgressLine::Clear() {
  if (!drawn_) return;
  WriteAll(descriptor_, kClearLine);
  drawn_ = false;
  lineOn.store(-1);
}

ProgressLine::Held::Held(ProgressLine* line, std::ostream& stream)
    : line_(line != nullptr && line->shown_ ? line : nullptr), stream_(stream) {
  if (line_ == nullptr) return;
  line_->mutex_.lock();
  line_->Clear();
}

ProgressLine::Held::~Held() {
  if (line_ == nullptr) return;
  stream_.flush();
  line_->mutex_.unlock();
}

}  // namespace zorvex::cli
