// zorvex-cli: the engine of Zorvex without a window, for large collections
// and for verification. main only hands the arguments to the command table.
// Built twice: as zorvex-cli, whose render command starts zorvex-render and
// which loads its decoder of compressed input when it needs it, and as
// zorvex-render, which holds the render command itself (and Qt) and the
// decoder.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/exit_on_halt.h"
#include "program/halt.h"
#include "ui/ending_signals.h"
#ifdef ZORVEX_CLI_RENDER
#include "archive/input_decoder.h"
#include "cli/qt/render_command.h"
#else
#include "cli/decoder_loading.h"
#include "cli/render_launcher.h"
#endif

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  zorvex::ui::RemoveUnfinishedFilesAtEnd();
  zorvex::SetHaltHandler(zorvex::cli::ExitOnHalt(std::cout, std::cerr));
  // Game files are read in the form they were downloaded in.
#ifdef ZORVEX_CLI_RENDER
  zorvex::archive::ReadCompressedInput();
#else
  zorvex::cli::ReadCompressedInputOnDemand(ZORVEX_PRIVATE_FROM_BIN);
#endif
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  zorvex::cli::CommandList commands = zorvex::cli::AllCommands();
#ifdef ZORVEX_CLI_RENDER
  commands.push_back(zorvex::cli::MakeRenderCommand());
#elif defined(ZORVEX_RENDER_LAUNCHER)
  commands.push_back(zorvex::cli::MakeRenderLauncher(ZORVEX_PRIVATE_FROM_BIN));
#endif
  const int status = zorvex::cli::RunCli(commands, arguments, std::cout, std::cerr);
  std::cout.flush();
  if (!std::cout) {
    // The commands that write much name such a failure themselves.
    if (status != zorvex::cli::kStatusFailed) {
      std::cerr << "zorvex-cli: writing to the standard output failed: "
                << (errno != 0 ? std::strerror(errno) : "write error") << '\n';
    }
    return zorvex::cli::kStatusFailed;
  }
  return status;
}
