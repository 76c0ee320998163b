#include "cli/render_launcher.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cli/program_name.h"
#include "cli/render_description.h"

namespace zorvex::cli {

namespace {

// The folder of the running program, with its final "/"; empty when the
// system does not tell.
std::string ProgramFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  const std::string program(path.data(), static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

// The render program to start: the first of its places that holds it, or
// the installed one, which the message of a failed start then names.
std::string RenderProgram(std::string_view installedPath) {
  const std::string folder = ProgramFolder();
  const std::string beside = folder + std::string(kRenderProgramName);
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + std::string(installedPath);
}

class RenderLauncher final : public Command {
 public:
  explicit RenderLauncher(std::string_view installedPath) : installedPath_(installedPath) {}

  std::string_view Name() const override { return kRenderName; }
  std::string_view Synopsis() const override { return synopsis_; }
  std::string_view Summary() const override { return kRenderSummary; }

  int Execute(std::span<const std::string> arguments, std::ostream& out,
              std::ostream& err) override {
    const std::string program = RenderProgram(installedPath_);
    std::vector<std::string> words{program, std::string(kRenderName)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    err << kProgramName << ' ' << kRenderName << ": cannot start " << program << ": "
        << std::strerror(errno) << '\n';
    return kStatusFailed;
  }

 private:
  const std::string installedPath_;
  const std::string synopsis_ = RenderSynopsis();
};

}  // namespace

std::unique_ptr<Command> MakeRenderLauncher(std::string_view installedPath) {
  return std::make_unique<RenderLauncher>(installedPath);
}

}  // namespace zorvex::cli
