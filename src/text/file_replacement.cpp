#include "text/file_replacement.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace zorvex {

namespace fs = std::filesystem;

namespace {

// A name in the target's folder that no file has yet.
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

void DiscardFile(const std::string& name) {
  std::error_code error;
  fs::remove(name, error);
}

// On failure the new file is removed.
bool MoveIntoPlace(const std::string& temporary, const std::string& target) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!error && fs::exists(status)) fs::permissions(temporary, status.permissions(), error);
  fs::rename(temporary, target, error);
  if (!error) return true;
  DiscardFile(temporary);
  return false;
}

}  // namespace

bool ReplaceFile(const std::string& target, const std::function<bool(const std::string&)>& write) {
  const std::string temporary = TemporaryNameBeside(target);
  if (!write(temporary)) {
    DiscardFile(temporary);
    return false;
  }
  return MoveIntoPlace(temporary, target);
}

TextFileReplacement::TextFileReplacement(const std::string& target, const TextFileMaker& makeFile)
    : target_(target),
      temporary_(TemporaryNameBeside(target)),
      file_(makeFile ? makeFile() : std::make_unique<DiskTextFile>()) {}

IOResult TextFileReplacement::Create() { return file_->CreateForWriting(temporary_); }

IOResult TextFileReplacement::CheckWritten(IOResult written) {
  if (!written.Ok()) Discard();
  return written;
}

IOResult TextFileReplacement::Close() {
  const IOResult closed = file_->Close();
  if (!closed.Ok()) DiscardFile(temporary_);
  return closed;
}

bool TextFileReplacement::Replace() { return MoveIntoPlace(temporary_, target_); }

void TextFileReplacement::Discard() {
  // The new file is removed whatever its close gives.
  static_cast<void>(file_->Close());
  DiscardFile(temporary_);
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
