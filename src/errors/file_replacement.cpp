/*
 * Replaces a file by renaming a finished temporary one over it, and removes the temporary file
 * when that cannot be done. A writer gets its name from TemporaryNameBeside, then ends with either
 * MoveIntoPlace or AbandonReplacement.
 */
#include "errors/file_replacement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "errors/io_result.h"
#include "errors/termination.h"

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
  // Done before the rename, so that the file already has the old permissions when it takes the
  // name. The rename overwrites the error, so it alone decides the answer.
  if (!error && fs::exists(status)) fs::permissions(temporary, status.permissions(), error);
  fs::rename(temporary, target, error);
  if (!error) return true;
  DiscardFile(temporary);
  return false;
}

void AbandonReplacement(TextFile& file, const std::string& temporary, std::int16_t where) {
  // The first failure is set aside while closing, whose own result is dropped, then recorded again
  // for CheckIOResult to report.
  const int result = TakeIOResult();
  file.Close();
  TakeIOResult();
  DiscardFile(temporary);
  RecordIOFailure(result);
  CheckIOResult(where);
  // CheckIOResult ends the program while a failure is recorded.
  std::abort();
}

void DiscardFile(const std::string& name) {
  std::error_code error;
  fs::remove(name, error);
}

bool SameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  // This needs existing files; otherwise the resolved paths are compared, so two spellings of a
  // file not yet made can still match.
  if (fs::equivalent(first, second, error)) return true;
  const fs::path a = fs::weakly_canonical(first, error);
  if (error) return false;
  const fs::path b = fs::weakly_canonical(second, error);
  return !error && a == b;
}

}  // namespace zorvex
