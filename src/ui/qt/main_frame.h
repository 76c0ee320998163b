#pragma once
// The program's main window on screen: title "Zorvex", the icon "ZORVEXICON",
// the menu bar of menu resource 100, and the client area (640 x 443 pixels
// when it opens). Menu commands, paint requests, input and frame activation
// go to the window logic. Closing the window ends the program.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "ui/qt/client_view.h"
#include "ui/window_events.h"

namespace zorvex::qt {

class MainFrame final : public QMainWindow {
 public:
  static constexpr const char* kTitle = "Zorvex";
  static constexpr const char* kIconName = "ZorvexIcon";

  // onClosed runs once the window has been closed and hidden.
  explicit MainFrame(std::function<void()> onClosed);

  ClientView& Client() { return *client_; }
  QWidget& ClientArea() { return *client_; }

  // The logic that receives everything the window delivers; nullptr: none.
  void SetEvents(ui::WindowEvents* events);

  // The recent files at the end of the File menu; recent file i chooses the
  // command firstCommand + i.
  void ShowRecentFiles(const std::vector<std::string>& files, std::int16_t firstCommand);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Command(std::int16_t id);
  void DrawFrame(bool active);

  std::function<void()> onClosed_;
  ClientView* client_;
  ui::WindowEvents* events_ = nullptr;
  bool watchingExposure_ = false;
  bool drawnActive_ = false;
};

}  // namespace zorvex::qt
