/*
 * Hooks the removal of unfinished files into both early ends of the process, the three signals and
 * exit.
 */
#include "ui/ending_signals.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cstdlib>

#include "text/file_replacement.h"

namespace zorvex::ui {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

bool installed = false;
// Atomic because a signal may read it while AtEndingSignal stores another; null means no step.
std::atomic<SignalStep> firstStep{nullptr};

void OnSignal(int signal) {
  if (const SignalStep step = firstStep.load(); step != nullptr) step();
  RemoveUnfinishedFiles();
  // The default action must be back before the raise, or the signal would enter this handler again
  // instead of ending the process.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void AtExit() { RemoveUnfinishedFiles(); }

}  // namespace

void RemoveUnfinishedFilesAtEnd() {
  // A second pass would register AtExit twice.
  if (installed) return;
  installed = true;
  struct sigaction handler {};
  handler.sa_handler = OnSignal;
  sigemptyset(&handler.sa_mask);
  for (const int signal : kSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &handler, nullptr);
  }
  std::atexit(AtExit);
}

void AtEndingSignal(SignalStep step) { firstStep.store(step); }

}  // namespace zorvex::ui
