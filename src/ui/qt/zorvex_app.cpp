#include "ui/qt/zorvex_app.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <QApplication>
#include <QTimer>

#include "archive/input_decoder.h"
#include "program/halt.h"
#include "resources/menu_resource.h"
#include "ui/cleaned_open.h"
#include "ui/qt/bundled_sample.h"
#include "ui/qt/removal_at_kill.h"
#include "ui/qt/selection_dialog.h"

namespace zorvex::qt {

namespace {

// The copy keeps the file's own name.
std::string CopyName(const std::string& fileName) {
  const std::string name = std::filesystem::path(fileName).filename().string();
  return name.empty() ? "games.pgn" : name;
}

}  // namespace

ZorvexApp::ZorvexApp(ui::GameLoader load, ProcessExit exit)
    : shell_(std::move(exit)),
      frame_([this] {
        if (looping_) QCoreApplication::exit(0);
      }),
      windowing_(frame_),
      board_({[this](ui::BoardStep step) { window_.StepBoard(step); },
              [this](std::int16_t id) { window_.Command(id); }}),
      window_(windowing_, std::move(load)) {
  QApplication::setApplicationName(QString::fromLatin1(kName));
  // Game files are opened in the form they were downloaded in.
  archive::ReadCompressedInput();
  frame_.SetEvents(&window_);
  window_.Remember(settings_);
  window_.AttachBoard(board_);
  window_.SetSelectionDialog([this](ui::SelectionRequest& request) {
    const bool confirmed = RunSelectionDialog(frame_, selectionFields_, request);
    // The closed dialog uncovers the window.
    frame_.Client().RequestPaint(false);
    return confirmed;
  });
  window_.SetCleanedCopies(
      [this](const std::string& fileName, std::string& copyName, std::string& failure) {
        return MakeCleanedCopy(fileName, copyName, failure);
      });
}

void ZorvexApp::Run() {
  frame_.show();
  if (!cleanFile_.empty()) PrepareCleanedCopy();
  // A window closed before the message loop runs (at the console pause)
  // ends the program here.
  if (frame_.isVisible()) {
    if (!startFile_.empty()) {
      QTimer::singleShot(0, &frame_, [this] { OpenStartFile(); });
    } else if (offerSample_) {
      QTimer::singleShot(0, &frame_, [this] { window_.OfferSample(BundledSample()); });
    }
    looping_ = true;
    QApplication::exec();
    looping_ = false;
  }
  frame_.SetEvents(nullptr);
  Halt(kExitNormal);
}

void ZorvexApp::OpenStartFile() {
  if (startCriteria_) {
    const std::optional<Criteria> criteria = std::exchange(startCriteria_, std::nullopt);
    window_.OpenSelection(std::exchange(startFile_, {}), *criteria, ui::SelectionFailure::Ends);
    return;
  }
  windowing_.AnswerNextOpenDialog(std::exchange(startFile_, {}));
  window_.Command(resources::command::kOpen);
}

// Before the message loop runs, so that an end of the program here (at the
// console pause, or when no copy can be made) is an end before it.
void ZorvexApp::PrepareCleanedCopy() {
  QCoreApplication::processEvents();  // the empty window on screen first
  std::string message;
  if (!EnsureFolder(message)) ui::EndWithOpenError(windowing_, message);
  startFile_ = folder_.FilePath(CopyName(cleanFile_));
  RemoveAtKill(startFile_, folder_.Path());
  // Cancelled, the window opens nothing.
  if (ui::PrepareCleanedCopy(std::exchange(cleanFile_, {}), startFile_, windowing_, clean_)) {
    window_.NextOpenIsPrivate();
  } else {
    startFile_.clear();
  }
}

bool ZorvexApp::EnsureFolder(std::string& message) {
  if (folderMade_) return true;
  if (!folder_.Create(message)) return false;
  folderMade_ = true;
  shell_.AtEnd([this] {
    KeepAtKill();
    folder_.Remove();
  });
  return true;
}

bool ZorvexApp::MakeCleanedCopy(const std::string& fileName, std::string& copyName,
                                std::string& failure) {
  if (!EnsureFolder(failure)) return false;
  if (!lastCopy_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(lastCopy_, ignored);
  }
  copyName = folder_.FilePath(std::to_string(++copies_) + "-" + CopyName(fileName));
  lastCopy_ = copyName;
  RemoveAtKill(copyName, folder_.Path());
  return ui::MakeCleanedCopy(fileName, copyName, windowing_, clean_, failure);
}

}  // namespace zorvex::qt
