#include "errors/file_replacement.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace zorvex {

namespace fs = std::filesystem;

std::string TemporaryNameBeside(const std::string& target) {
  const fs::path path(target);
  std::random_device random;
  for (;;) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", random());
    const fs::path candidate = path.parent_path() / ("." + path.filename().string() + suffix);
    std::error_code error;
    if (!fs::exists(candidate, error) && !error) return candidate.string();
  }
}

bool MoveIntoPlace(const std::string& temporary, const std::string& target) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!error && fs::exists(status)) fs::permissions(temporary, status.permissions(), error);
  fs::rename(temporary, target, error);
  if (!error) return true;
  DiscardFile(temporary);
  return false;
}

void DiscardFile(const std::string& name) {
  std::error_code error;
  fs::remove(name, error);
}

bool SameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  if (fs::equivalent(first, second, error)) return true;
  const fs::path a = fs::weakly_canonical(first, error);
  if (error) return false;
  const fs::path b = fs::weakly_canonical(second, error);
  return !error && a == b;
}

}  // namespace zorvex
