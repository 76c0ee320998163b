/*
 * Builds shell commands for the packing tools, judging success by exit status, and reads and
 * writes whole files as bytes.
 */
#include "compressed_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zorvex::archive::testing {

// Keeps spaces and the shell's special characters literal, for a word without a single quote of
// its own.
std::string Quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

bool Compress(std::string_view tool, const std::string& file, const std::string& target) {
  // With -c the tool writes to standard output, so the source file stays and the target may have
  // any name.
  return Shell(std::string(tool) + " -c " + Quoted(file) + " >" + Quoted(target) + " 2>/dev/null");
}

bool Zip(const std::string& target, const std::vector<std::string>& files,
         std::string_view options) {
  // -j drops the folders from the member names. An existing target would be added to, not
  // replaced.
  std::string command = "zip -q -j " + std::string(options) + " " + Quoted(target);
  for (const std::string& file : files) command += " " + Quoted(file);
  return Shell(command);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zorvex::archive::testing
