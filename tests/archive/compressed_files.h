#pragma once
// Compressed copies of a test's files, made with the system's own tools.

#include <string>
#include <string_view>
#include <vector>

namespace zorvex::archive::testing {

// Runs a shell command; true when it exits with 0.
bool Shell(const std::string& command);
std::string Quoted(std::string_view word);

// The file compressed with the tool ("gzip", "bzip2", "xz", "zstd") into
// `target`; true when that worked.
bool Compress(std::string_view tool, const std::string& file, const std::string& target);
// A zip archive `target` holding the files, each under its own name.
bool Zip(const std::string& target, const std::vector<std::string>& files,
         std::string_view options = "");

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace zorvex::archive::testing
