#include "ui/qt/zorvex_app.h"

#include <filesystem>
#include <utility>

#include <QApplication>
#include <QTimer>

#include "archive/input_decoder.h"
#include "program/halt.h"
#include "resources/menu_resource.h"
#include "ui/cleaned_open.h"
#include "ui/qt/removal_at_kill.h"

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
      window_(windowing_, std::move(load)) {
  QApplication::setApplicationName(QString::fromLatin1(kName));
  // Game files are opened in the form they were downloaded in.
  archive::ReadCompressedInput();
  frame_.SetEvents(&window_);
}

void ZorvexApp::Run() {
  frame_.show();
  if (!cleanFile_.empty()) PrepareCleanedCopy();
  // A window closed before the message loop runs (at the console pause)
  // ends the program here.
  if (frame_.isVisible()) {
    if (!startFile_.empty()) QTimer::singleShot(0, &frame_, [this] { OpenStartFile(); });
    looping_ = true;
    QApplication::exec();
    looping_ = false;
  }
  frame_.SetEvents(nullptr);
  Halt(kExitNormal);
}

void ZorvexApp::OpenStartFile() {
  windowing_.AnswerNextOpenDialog(std::exchange(startFile_, {}));
  window_.Command(resources::command::kOpen);
}

// Before the message loop runs, so that an end of the program here (at the
// console pause, or when no copy can be made) is an end before it.
void ZorvexApp::PrepareCleanedCopy() {
  QCoreApplication::processEvents();  // the empty window on screen first
  std::string message;
  if (!folder_.Create(message)) ui::EndWithOpenError(windowing_, message);
  shell_.AtEnd([this] {
    KeepAtKill();
    folder_.Remove();
  });
  startFile_ = folder_.FilePath(CopyName(cleanFile_));
  RemoveAtKill(startFile_, folder_.Path());
  // Cancelled, the window opens nothing.
  if (!ui::PrepareCleanedCopy(std::exchange(cleanFile_, {}), startFile_, windowing_, clean_)) {
    startFile_.clear();
  }
}

}  // namespace zorvex::qt
