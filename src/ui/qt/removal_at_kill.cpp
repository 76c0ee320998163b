#include "ui/qt/removal_at_kill.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "text/file_replacement.h"

namespace zorvex::qt {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// What the handler may touch: fixed storage, written only while disarmed.
char filePath[PATH_MAX];
char folderPath[PATH_MAX];
volatile sig_atomic_t armed = 0;
std::array<struct sigaction, kSignals.size()> previous;
bool exitHooked = false;

// Only calls that are safe in a signal handler.
void RemoveNow() {
  if (armed == 0) return;
  armed = 0;
  unlink(filePath);
  rmdir(folderPath);
}

// The handler it replaced, if any, is not called: the files written through
// a new one go here too.
void OnSignal(int signal) {
  RemoveNow();
  RemoveUnfinishedFiles();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void Install() {
  struct sigaction handler {};
  handler.sa_handler = OnSignal;
  sigemptyset(&handler.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    // A signal the program was started to ignore (nohup, a background job)
    // stays ignored.
    if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &handler, nullptr);
  }
  if (!exitHooked) std::atexit(RemoveNow);
  exitHooked = true;
}

bool Fits(const std::string& path) { return path.size() < PATH_MAX; }

}  // namespace

void RemoveAtKill(const std::string& file, const std::string& folder) {
  KeepAtKill();
  if (!Fits(file) || !Fits(folder)) return;
  std::memcpy(filePath, file.c_str(), file.size() + 1);
  std::memcpy(folderPath, folder.c_str(), folder.size() + 1);
  Install();
  armed = 1;
}

void KeepAtKill() {
  if (armed == 0) return;
  armed = 0;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

}  // namespace zorvex::qt
