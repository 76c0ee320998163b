/*
 * Runs the program's code on a fuzz input and reports what it breaks. The bytes go into a scratch
 * file that the readers open by path. A halt inside the run becomes an exception that RunUntilHalt
 * catches, while a broken rule goes to Fault, which does not return. The fault handler and the
 * scratch folder last as long as the process; the console and the halt handler are swapped in and
 * out by TargetScope.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "collection/game_store.h"
#include "pgn/game_start.h"
#include "pgn/result_tokens.h"
#include "program/halt.h"
#include "program/termination.h"
#include "text/text_file.h"

namespace zorvex::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTerminating = "Terminating Error: ";

struct HaltSeen {
  int exitCode;
};

FaultHandler& CurrentFaultHandler() {
  static FaultHandler handler;
  return handler;
}

// The process's own folder for input files, removed at exit. /dev/shm keeps
// the many small writes of a fuzzing run off the disk.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    // The process id keeps fuzzing processes that run side by side out of each other's files.
    path_ = base / ("zorvex-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(path_, error);
  }
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Scratch() {
  static ScratchFolder folder;
  return folder.Path();
}

bool IsNormalizedLine(std::string_view line) {
  if (line.empty() || line.front() == ' ' || line.back() == ' ') return false;
  if (line.find('\t') != std::string_view::npos) return false;
  return line.find("  ") == std::string_view::npos;
}

// The text ends with a result token of the record's result, tokenLength
// characters long. The character before it is the blank or CR in front of
// the token, or a dot that the closing up of " . " put there.
bool EndsWithItsToken(const GameView& record, std::size_t tokenLength) {
  const std::string_view text = record.text;
  // A negative length from the caller arrives as a huge unsigned number and is refused here too.
  // The token must also leave room for the character read before it.
  if (tokenLength == 0 || tokenLength >= text.size()) return false;
  const std::string_view token = text.substr(text.size() - tokenLength);
  const char before = text[text.size() - tokenLength - 1];
  if (before != ' ' && before != '\r' && before != '.') return false;
  for (const ResultToken& row : ResultTokens) {
    if (row.token == token) return row.code == record.result;
  }
  return false;
}

}  // namespace

void QuietConsole::Write(std::string_view text) {
  transcript_ += text;
  // Tested before the prefix, so the write that follows the prefix is kept as the message whatever
  // it says. The prefix is recognised only when it is written alone.
  if (terminating_) {
    termination_ = std::string(text);
    terminating_ = false;
  } else if (text == kTerminating) {
    terminating_ = true;
  }
}

MessageAnswer NullListWindow::ShowMessage(std::string_view text, std::string_view, MessageButtons) {
  lastMessage_ = std::string(text);
  return MessageAnswer::Ok;
}

TargetScope::TargetScope()
    : previousConsole_(SetConsole(&console_)),
      previousHalt_(SetHaltHandler([](int exitCode) { throw HaltSeen{exitCode}; })) {}

// Puts back what the constructor replaced, so scopes must end in the reverse order of their start.
TargetScope::~TargetScope() {
  SetHaltHandler(std::move(previousHalt_));
  SetConsole(previousConsole_);
}

std::optional<int> TargetScope::RunUntilHalt(const std::function<void()>& f) {
  try {
    f();
  } catch (const HaltSeen& halt) {
    // Static, so a message met again with a later input is not printed twice.
    static std::set<std::string> noted;
    if (!console_.Termination().empty() && noted.insert(console_.Termination()).second) {
      std::fprintf(stderr, "fuzz: the program terminated with \"%s\"\n",
                   console_.Termination().c_str());
    }
    return halt.exitCode;
  }
  return std::nullopt;
}

void Fault(std::string_view what) {
  // A handler is expected to leave by throwing or by ending the process; if it returns, the abort
  // below still keeps the promise not to return.
  if (const FaultHandler& handler = CurrentFaultHandler()) handler(what);
  std::fprintf(stderr, "fuzz: fault: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

FaultHandler SetFaultHandler(FaultHandler handler) {
  // Hands back the handler that was in place so that the caller can restore it.
  return std::exchange(CurrentFaultHandler(), std::move(handler));
}

std::string ScratchPath(std::string_view name) { return (Scratch() / name).string(); }

std::string WriteInputFile(Input data, int slot) {
  const std::string path = ScratchPath("input-" + std::to_string(slot) + ".pgn");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) Fault("cannot create the input file " + path);
  // An empty input may have a null data pointer, so fwrite is skipped and an empty file is left.
  const std::size_t written = data.empty() ? 0 : std::fwrite(data.data(), 1, data.size(), file);
  // Buffered bytes may reach the file only at the close, so its result counts as much as the
  // number written.
  if (std::fclose(file) != 0 || written != data.size())
    Fault("cannot write the input file " + path);
  return path;
}

const char* BrokenStoredForm(const GameView& record) {
  const std::string_view text = record.text;
  if (text.empty() || text.size() > MaxGameText) return "the text is empty or too long";
  if (text.find_first_of(std::string_view("\n\x1A", 2)) != std::string_view::npos) {
    return "the text holds an LF or a Ctrl-Z";
  }
  // Running up to and including the size catches a trailing CR: for "ab" and a CR, start becomes
  // 3, the size, and the empty last line is refused.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\r', start), text.size());
    if (!IsNormalizedLine(text.substr(start, end - start)))
      return "a line is empty or not normalised";
    start = end + 1;
  }
  if (text.find(" .") != std::string_view::npos || text.find(". ") != std::string_view::npos) {
    return "a blank next to a dot is left";
  }
  if (record.moveOneOffset < 0 || record.moveOneOffset != FindMovesStart(text)) {
    return "moveOneOffset is not where the moves are found to begin";
  }
  // What is left after the moves and one blank is the token. With 21 characters, moves at offset
  // 10 and 7 characters of moves, 21 - 10 - 7 - 1 gives 3, as for "1-0". A length of -1 puts the
  // token at the offset itself.
  const std::int32_t tokenLength =
      static_cast<std::int32_t>(text.size()) - record.moveOneOffset - record.moveTextLength - 1;
  // -1: a game set up from a FEN without moves.
  if (record.moveTextLength < -1 ||
      !EndsWithItsToken(record, static_cast<std::size_t>(tokenLength))) {
    return "moveTextLength does not end before the result token";
  }
  return nullptr;
}

bool ReadGameFile(const std::string& path, GameStore& games, std::string& message) {
  DiskTextFile file;
  const auto show = [](const ReaderNotice& notice) { ShowNoticeWithPause(NoticeLines(notice)); };
  const bool stored = LoadGameFile(file, path, games, show, message);
  // Success must mean at least one stored game and failure none.
  if (stored != (games.Count() > 0) || games.Count() > MaxGames) {
    Fault("the reader's answer and its game count disagree");
  }
  // A search with rfind from position 0 tests only the beginning, since these texts continue with
  // details that vary.
  if (!stored && message != "No games to get" && message.rfind("File ", 0) != 0 &&
      message.rfind("I/O Result : ", 0) != 0) {
    Fault("the reader failed with an unknown message: " + message);
  }
  // Games are numbered from 1, and they are checked even when the reading reported failure.
  for (std::int64_t k = 1; k <= games.Count(); ++k) {
    if (const char* broken = BrokenStoredForm(games.Game(k))) {
      Fault("stored game " + std::to_string(k) + ": " + broken);
    }
  }
  return stored;
}

}  // namespace zorvex::fuzz
