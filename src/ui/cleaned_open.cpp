/*
 * Makes a cleaned copy while the window shows progress, then tells the user what was left out and,
 * where it applies, why the copy cannot be opened. PrepareCleanedCopy calls MakeCleanedCopy and
 * ends with an error if that leaves a failure text; false with an empty text means a cancelled
 * run. MakeCleanedCopy judges the result in a fixed order: cancelled, write failure, notice, then
 * the failures of reading. The notice is built as lines by LeftOutNotice, with a block from
 * AddReason for each reason that occurred.
 */
#include "ui/cleaned_open.h"

#include <filesystem>

#include "collection/collection_file.h"
#include "collection/reader_notice.h"
#include "program/console.h"
#include "program/termination.h"
#include "text/text_file.h"
#include "ui/load_games.h"

namespace zorvex::ui {

namespace {

// "<count> <one>" for a count of 1, "<count> <many>" otherwise.
std::string Counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// The count opens the heading, so the verb has to follow it: "1 starts from ...", "3 start from
// ...".
std::string ReasonHeading(LeftOutReason reason, std::int64_t count) {
  switch (reason) {
    case LeftOutReason::UnreadableMove:
      return Counted(count, "has a move that cannot be read:", "have a move that cannot be read:");
    case LeftOutReason::UnplayablePosition:
      return Counted(count, "starts", "start") + " from a position that cannot be played:";
    case LeftOutReason::OtherVariant:
      return Counted(count, "is a game of another variant, which Zorvex does not replay:",
                     "are games of other variants, which Zorvex does not replay:");
    case LeftOutReason::NotAGame:
      break;
  }
  return Counted(count, "does not read as a game:", "do not read as a game:");
}

std::string GameLine(const LeftOutGame& game) {
  // A number of 0 marks a text that the reader did not take as a game, so its place is told by the
  // line and the games before it.
  const std::string place = game.number > 0 ? "Game " + std::to_string(game.number)
                                            : ErrorPlaceText(game.lineNumber, game.gamesBefore);
  return place + ": " + game.message;
}

void AddReason(LeftOutReason reason, const CleanedCopy& copy, std::vector<std::string>& lines) {
  const auto r = static_cast<std::size_t>(reason);
  const std::int64_t count = copy.leftOut[r];
  if (count == 0) return;
  lines.emplace_back();
  lines.push_back(ReasonHeading(reason, count));
  for (const LeftOutGame& game : copy.firstLeftOut[r]) lines.push_back(GameLine(game));
  const auto listed = static_cast<std::int64_t>(copy.firstLeftOut[r].size());
  // The list is capped while the count is not: with 7 games left out and 5 listed, the block ends
  // in "and 2 more".
  if (count > listed) lines.push_back("and " + std::to_string(count - listed) + " more");
}

std::string FolderOf(const std::string& fileName) {
  return std::filesystem::path(fileName).parent_path().string();
}

// Why the copy cannot be opened, or nothing when it can.
std::string CopyFailure(const std::string& fileName, const CleanedCopy& copy) {
  // The order matters: a file that was not read also has kept at 0, and its own message says more
  // than the general one. A read that broke off refuses the copy even if games were kept.
  if (!copy.read) return copy.message;
  if (copy.readFailure != 0) {
    return "Cannot read all of " + fileName + ": " + IOFailureReason(copy.readFailure);
  }
  if (copy.kept == 0) return std::string(kNoGamesToGet);
  return {};
}

void ShowNotice(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  ShowNoticeWithPause(text);
}

}  // namespace

std::vector<std::string> LeftOutNotice(const std::string& fileName, const CleanedCopy& copy) {
  std::vector<std::string> lines;
  if (const std::int64_t leftOut = copy.LeftOutCount(); leftOut > 0) {
    lines.emplace_back();
    // The total is what was left out plus what was kept: 3 and 97 give "3 of the 100 games". The
    // entries of fileNotices are not in it, as they concern no game.
    lines.push_back(std::to_string(leftOut) + " of the " + std::to_string(leftOut + copy.kept) +
                    " games of " + fileName + (leftOut == 1 ? " was" : " were") + " left out");
    for (const LeftOutReason reason :
         {LeftOutReason::UnreadableMove, LeftOutReason::UnplayablePosition,
          LeftOutReason::OtherVariant, LeftOutReason::NotAGame}) {
      AddReason(reason, copy, lines);
    }
  }
  for (const std::string& notice : copy.fileNotices) {
    lines.emplace_back();
    lines.push_back(notice);
  }
  return lines;
}

bool MakeCleanedCopy(const std::string& fileName, const std::string& copyName, Windowing& windowing,
                     const CopyCleaner& clean, std::string& failure,
                     std::chrono::milliseconds delay) {
  failure.clear();
  const Cursor before = windowing.SetCursor(Cursor::Wait);
  // Declared outside the block because the result is still needed after progress is gone.
  CleanedCopy copy;
  {
    LoadProgress progress(windowing,
                          "Cleaning " + std::filesystem::path(fileName).filename().string(), delay);
    // The cleaning runs on threads of its own, the window's thread showing
    // its progress meanwhile.
    progress.Run([&] { copy = clean(fileName, copyName, &progress.Counts()); });
    if (progress.Cancelled()) {
      // A cancelled run leaves no copy behind, and an error in removing it is not reported.
      // failure stays empty, which is how the caller tells this case from the others.
      std::error_code ignored;
      std::filesystem::remove(copyName, ignored);
      windowing.SetCursor(before);
      return false;
    }
  }
  windowing.SetCursor(before);
  // This has to come before CopyFailure: when the copy could not be created nothing was read and
  // message is empty, which CopyFailure would hand back as if there were no failure.
  if (copy.writeFailure != 0) {
    failure = CannotWriteToFolder(FolderOf(copyName), IOFailureReason(copy.writeFailure));
    return false;
  }
  // Shown before the failure is worked out, so that even a copy without a single game comes with
  // the reasons its games were left out.
  if (const std::vector<std::string> notice = LeftOutNotice(fileName, copy); !notice.empty()) {
    ShowNotice(notice);
  }
  failure = CopyFailure(fileName, copy);
  return failure.empty();
}

bool PrepareCleanedCopy(const std::string& fileName, const std::string& copyName,
                        Windowing& windowing, const CopyCleaner& clean,
                        std::chrono::milliseconds delay) {
  std::string failure;
  if (MakeCleanedCopy(fileName, copyName, windowing, clean, failure, delay)) return true;
  if (!failure.empty()) EndWithOpenError(windowing, failure);
  return false;
}

// The text goes to the console, after a line break that parts it from what stands there, before
// EndWithLoadError gets the same text.
void EndWithOpenError(Windowing& windowing, const std::string& text) {
  Console().WriteLineBreak();
  WriteConsoleLine(text);
  EndWithLoadError(windowing, text);
}

std::string CannotWriteToFolder(const std::string& folder, const std::string& reason) {
  return "Cannot write to folder " + folder + ": " + reason;
}

}  // namespace zorvex::ui
