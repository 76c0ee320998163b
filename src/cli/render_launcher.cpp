/*
 * Turns the render command into the start of a separate program: the arguments are passed on
 * unchanged, and on success that program replaces this process, so Execute returns only when the
 * start failed.
 */
#include "cli/render_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cli/private_files.h"
#include "cli/program_name.h"
#include "cli/render_description.h"

namespace zorvex::cli {

namespace {

class RenderLauncher final : public Command {
 public:
  explicit RenderLauncher(std::string_view installedFolder) : installedFolder_(installedFolder) {}

  std::string_view Name() const override { return kRenderName; }
  std::string_view Synopsis() const override { return synopsis_; }
  std::string_view Summary() const override { return kRenderSummary; }

  int Execute(std::span<const std::string> arguments, std::ostream& out,
              std::ostream& err) override {
    const std::string program = PrivateFile(kRenderProgramName, installedFolder_);
    std::vector<std::string> words{program, std::string(kRenderName)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers reach into the strings of words, so words must be complete before this loop and
    // stay unchanged until execv, which needs the list closed by a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Text still buffered in this process would be lost once execv replaces it, so the streams and
    // the C library's buffers are written out first.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    err << kProgramName << ' ' << kRenderName << ": cannot start " << program << ": "
        << std::strerror(errno) << '\n';
    return kStatusFailed;
  }

 private:
  const std::string installedFolder_;
  const std::string synopsis_ = RenderSynopsis();
};

}  // namespace

std::unique_ptr<Command> MakeRenderLauncher(std::string_view installedFolder) {
  return std::make_unique<RenderLauncher>(installedFolder);
}

}  // namespace zorvex::cli
