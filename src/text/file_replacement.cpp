#include "text/file_replacement.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace zorvex {

namespace fs = std::filesystem;

namespace {

// The new files being written, where RemoveUnfinishedFiles finds them. A
// slot is taken by its writer, its name filled, and only then marked ready;
// a name that does not fit, or a write while every slot is taken, is simply
// not known.
constexpr std::size_t kUnfinishedSlots = 16;
constexpr std::size_t kUnfinishedNameMax = 4096;

struct UnfinishedSlot {
  std::atomic<bool> taken{false};
  std::atomic<bool> ready{false};
  std::array<char, kUnfinishedNameMax> name{};
};

std::array<UnfinishedSlot, kUnfinishedSlots>& UnfinishedSlots() {
  static std::array<UnfinishedSlot, kUnfinishedSlots> slots;
  return slots;
}

int KeepUnfinished(const std::string& name) {
  if (name.size() >= kUnfinishedNameMax) return -1;
  auto& slots = UnfinishedSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    bool expected = false;
    if (!slots[i].taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[i].name.data(), name.c_str(), name.size() + 1);
    slots[i].ready.store(true, std::memory_order_release);
    return static_cast<int>(i);
  }
  return -1;
}

void ForgetUnfinished(int& slot) {
  if (slot < 0) return;
  UnfinishedSlot& entry = UnfinishedSlots()[static_cast<std::size_t>(slot)];
  entry.ready.store(false, std::memory_order_release);
  entry.taken.store(false, std::memory_order_release);
  slot = -1;
}

// A target that is there and is no regular file (a device such as
// /dev/null, a pipe, a socket) is written as it is: it cannot be half
// written, and a file put in its place would take its name.
bool WrittenInPlace(const std::string& target) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  return !error && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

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

void RemoveUnfinishedFiles() noexcept {
  for (UnfinishedSlot& slot : UnfinishedSlots()) {
    if (!slot.ready.exchange(false, std::memory_order_acq_rel)) continue;
    std::remove(slot.name.data());
  }
}

bool ReplaceFile(const std::string& target, const std::function<bool(const std::string&)>& write) {
  if (WrittenInPlace(target)) return write(target);
  const std::string temporary = TemporaryNameBeside(target);
  int slot = KeepUnfinished(temporary);
  const bool written = write(temporary);
  const bool replaced = written && MoveIntoPlace(temporary, target);
  if (!written) DiscardFile(temporary);
  ForgetUnfinished(slot);
  return replaced;
}

TextFileReplacement::TextFileReplacement(const std::string& target, const TextFileMaker& makeFile)
    : target_(target),
      inPlace_(WrittenInPlace(target)),
      temporary_(inPlace_ ? target : TemporaryNameBeside(target)),
      file_(makeFile ? makeFile() : std::make_unique<DiskTextFile>()) {}

TextFileReplacement::~TextFileReplacement() { ForgetUnfinished(slot_); }

IOResult TextFileReplacement::Create() {
  if (slot_ < 0 && !inPlace_) slot_ = KeepUnfinished(temporary_);
  return file_->CreateForWriting(temporary_);
}

IOResult TextFileReplacement::CheckWritten(IOResult written) {
  if (!written.Ok()) Discard();
  return written;
}

IOResult TextFileReplacement::Close() {
  const IOResult closed = file_->Close();
  if (!closed.Ok() && !inPlace_) DiscardFile(temporary_);
  return closed;
}

bool TextFileReplacement::Replace() {
  const bool replaced = inPlace_ || MoveIntoPlace(temporary_, target_);
  ForgetUnfinished(slot_);
  return replaced;
}

void TextFileReplacement::Discard() {
  // The new file is removed whatever its close gives.
  static_cast<void>(file_->Close());
  if (!inPlace_) DiscardFile(temporary_);
  ForgetUnfinished(slot_);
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
