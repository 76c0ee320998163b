#include "ui/qt/zorvex_app.h"

#include <utility>

#include <QApplication>
#include <QTimer>

#include "errors/halt.h"
#include "resources/menu_resource.h"

namespace zorvex::qt {

ZorvexApp::ZorvexApp(ui::GameLoader load, ProcessExit exit)
    : shell_(std::move(exit)),
      frame_([] { QCoreApplication::exit(0); }),
      windowing_(frame_),
      window_(windowing_, std::move(load)) {
  QApplication::setApplicationName(QString::fromLatin1(kName));
  frame_.SetEvents(&window_);
}

void ZorvexApp::Run() {
  frame_.show();
  if (!startFile_.empty()) QTimer::singleShot(0, &frame_, [this] { OpenStartFile(); });
  QApplication::exec();
  frame_.SetEvents(nullptr);
  Halt(kExitNormal);
}

void ZorvexApp::OpenStartFile() {
  windowing_.AnswerNextOpenDialog(std::exchange(startFile_, {}));
  window_.Command(resources::command::kOpen);
}

}  // namespace zorvex::qt
