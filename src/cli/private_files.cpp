#include "cli/private_files.h"

#include <unistd.h>

#include <array>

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

}  // namespace

std::string PrivateFile(std::string_view name, std::string_view installedFolder) {
  const std::string folder = ProgramFolder();
  const std::string beside = folder + std::string(name);
  if (access(beside.c_str(), F_OK) == 0) return beside;
  return folder + std::string(installedFolder) + "/" + std::string(name);
}

}  // namespace zorvex::cli
