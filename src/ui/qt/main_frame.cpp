/*
 * Connects the main window's menu, frame and exposure events to the window logic in events_, and
 * works without that logic too. Chosen commands go through Command, activation changes end in
 * DrawFrame, and a closed popup or an exposed window leads to a paint request on the client view.
 */
#include "ui/qt/main_frame.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "resources/menu_resource.h"
#include "ui/qt/icon_resources.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/recent_menu.h"

namespace zorvex::qt {

MainFrame::MainFrame(std::function<void()> onClosed)
    : onClosed_(std::move(onClosed)), client_(new ClientView(this)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setWindowIcon(LoadIconResource(kIconName));
  // The handlers read events_ when they run, so the menu can be built before SetEvents is called.
  // Until then commands do nothing and every item counts as enabled.
  BuildMenuBar(
      *menuBar(), resources::MainMenu(),
      {[this](std::int16_t id) { Command(id); },
       // A popup that closes uncovers part of the window.
       [this] { client_->RequestPaint(false); },
       [this](std::int16_t id) { return events_ == nullptr || events_->CommandEnabled(id); }});
  setCentralWidget(client_);
  client_->setFocus();
}

void MainFrame::SetEvents(ui::WindowEvents* events) {
  events_ = events;
  client_->SetEvents(events);
}

void MainFrame::ShowRecentFiles(const std::vector<std::string>& files, std::int16_t firstCommand) {
  QMenu* fileMenu = menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
  // The name comes from the popup's text without its mnemonic, so a File menu with another text is
  // not found and no recent files are shown.
  if (fileMenu == nullptr) return;
  qt::ShowRecentFiles(*fileMenu, files, firstCommand, [this](std::int16_t id) { Command(id); });
}

void MainFrame::Command(std::int16_t id) {
  if (events_ != nullptr) events_->Command(id);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  event->accept();
  // Hidden first, since onClosed_ may not return soon.
  hide();
  if (onClosed_) onClosed_();
}

void MainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  const bool active = isActiveWindow();
  // The logic may answer differently from the real state; without it the frame follows the window.
  DrawFrame(events_ != nullptr ? events_->FrameActivation(active) : active);
}

// The frame drawn active looks active whatever the platform says: the
// inactive colours are the active ones.
void MainFrame::DrawFrame(bool active) {
  if (active == drawnActive_) return;
  drawnActive_ = active;
  // Starting from the application's palette drops the colours copied for the active look, so the
  // inactive look comes back.
  QPalette palette = QApplication::palette(this);
  if (active) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      palette.setColor(QPalette::Inactive, colourRole, palette.color(QPalette::Active, colourRole));
    }
  }
  setPalette(palette);
}

void MainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The native window may not exist earlier, and the flag keeps later shows from installing the
  // filter again.
  if (watchingExposure_ || windowHandle() == nullptr) return;
  windowHandle()->installEventFilter(this);
  watchingExposure_ = true;
}

// The platform uncovered the window: it is painted again, as after every
// paint request.
bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    client_->RequestPaint(false);
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zorvex::qt
