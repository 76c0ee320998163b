// Zorvex: the application object runs the program; a file named on the
// command line is opened at the start as File > Open would open it, or a
// copy of it without comments and variations, or the games of either that
// the criteria on the command line choose. Without one, the program's first
// start offers the sample collection that comes with it.

#include <iostream>
#include <string>
#include <vector>

#include <QApplication>

#include "ui/command_line.h"
#include "ui/ending_signals.h"
#include "ui/qt/qt_messages.h"
#include "ui/qt/zorvex_app.h"

namespace {

constexpr int kUsageError = 2;

zorvex::ui::CommandLine Read(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return zorvex::ui::ReadCommandLine(arguments);
}

// The usage on standard output for --help (0); on standard error, after
// what does not read, otherwise (2).
int ShowUsage(const zorvex::ui::CommandLine& line) {
  if (line.help) {
    std::cout << zorvex::ui::kUsage << zorvex::ui::CriteriaHelp();
    return 0;
  }
  std::cerr << "zorvex: " << line.error << '\n' << zorvex::ui::kUsage;
  return kUsageError;
}

int ShowVersion() {
  std::cout << "zorvex " << ZORVEX_VERSION << '\n';
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Asking for the usage or the version needs no display; Qt's own options
  // are known only once the application has taken them out.
  if (const zorvex::ui::CommandLine early = Read(argc, argv); early.help || early.version) {
    return early.help ? ShowUsage(early) : ShowVersion();
  }
  zorvex::ui::RemoveUnfinishedFilesAtEnd();
  zorvex::qt::KeepQtMessagesQuiet("zorvex");
  QApplication application(argc, argv);
  zorvex::qt::DisplayOpened();
  const zorvex::ui::CommandLine line = Read(argc, argv);
  if (line.help || !line.error.empty()) return ShowUsage(line);
  zorvex::qt::ZorvexApp zorvex;
  if (line.selection) zorvex.SelectAtStart(line.criteria);
  if (line.clean) {
    zorvex.OpenCleanedAtStart(line.fileName);
  } else if (!line.fileName.empty()) {
    zorvex.OpenAtStart(line.fileName);
  } else {
    zorvex.OfferSampleAtStart();
  }
  zorvex.Run();
}
