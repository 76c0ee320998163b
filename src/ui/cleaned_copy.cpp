/*
 * Runs the cleaning of a collection into a new file and gathers what it reports. ReportInto builds
 * callbacks that write straight into the CleanedCopy: dropped games and notices with a place go
 * through LeaveOut, the other notices into fileNotices. WriteCleanedCopy adds the outcome's own
 * fields once the run is over.
 */
#include "ui/cleaned_copy.h"

#include <numeric>
#include <thread>

#include "collection/collection_cleaning.h"
#include "text/text_file.h"

namespace zorvex::ui {

namespace {

LeftOutReason ReasonOf(DropReason reason) {
  switch (reason) {
    case DropReason::BadMove:
      return LeftOutReason::UnreadableMove;
    case DropReason::BadPosition:
      return LeftOutReason::UnplayablePosition;
    case DropReason::OtherVariant:
      return LeftOutReason::OtherVariant;
    case DropReason::ReaderNotice:
      break;
  }
  return LeftOutReason::NotAGame;
}

// A notice about a game's text leaves that game out; the others concern
// text that holds no game.
void TakeNotice(const ReaderNotice& notice, CleanedCopy& copy) {
  if (!NoticeHasPlace(notice.kind)) {
    copy.fileNotices.push_back(NoticeText(notice));
    return;
  }
  copy.LeaveOut(LeftOutReason::NotAGame,
                {0, notice.lineNumber, notice.gamesStored, NoticeText(notice)});
}

// The callbacks hold copy by reference, so it must outlive the report and stay where it is until
// the cleaning has ended.
CleaningReport ReportInto(CleanedCopy& copy) {
  CleaningReport report;
  report.dropped = [&copy](const DroppedGame& game) {
    copy.LeaveOut(ReasonOf(game.reason), {game.gameNumber, 0, 0, game.message});
  };
  report.notice = [&copy](const ReaderNotice& notice) { TakeNotice(notice, copy); };
  return report;
}

// hardware_concurrency may answer 0 when the number is not known; one is used then.
int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

void CleanedCopy::LeaveOut(LeftOutReason reason, LeftOutGame game) {
  const auto r = static_cast<std::size_t>(reason);
  ++leftOut[r];
  // The count goes on when the list is full: after 7 games for one reason leftOut[r] is 7 and the
  // list holds the first 5.
  if (firstLeftOut[r].size() < kListed) firstLeftOut[r].push_back(std::move(game));
}

std::int64_t CleanedCopy::LeftOutCount() const {
  return std::accumulate(leftOut.begin(), leftOut.end(), std::int64_t{0});
}

CleanedCopy WriteCleanedCopy(const std::string& fileName, const std::string& copyName,
                             RunCounts* counts) {
  CleanedCopy copy;
  DiskTextFile output;
  copy.writeFailure = output.CreateForWriting(copyName).Code();
  // read is still false and message empty here, so a caller has to test writeFailure before those
  // two.
  if (copy.writeFailure != 0) return copy;
  // Always the file of that name, never the standard input.
  const std::string input = fileName == kStandardInputName ? "./" + fileName : fileName;
  CleaningReport report = ReportInto(copy);
  report.counts = counts;
  const CleaningOutcome outcome = CleanCollection(input, output, report, Cores());
  // The first failed write, else a failure of the close.
  copy.writeFailure = output.Close().Code();
  copy.read = outcome.read;
  copy.message = outcome.message;
  copy.readFailure = outcome.readFailure;
  copy.kept = outcome.counts.kept;
  return copy;
}

}  // namespace zorvex::ui
