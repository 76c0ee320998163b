#pragma once
// The program's main window on screen: title "Zorvex", the icon "ZORVEXICON",
// and a client area made for 640 x 443 pixels. Closing it ends the program.

#include <functional>

#include <QMainWindow>

namespace zorvex::qt {

class MainFrame final : public QMainWindow {
 public:
  static constexpr const char* kTitle = "Zorvex";
  static constexpr const char* kIconName = "ZorvexIcon";
  static constexpr int kClientWidth = 640;
  static constexpr int kClientHeight = 443;

  // onClosed runs once the window has been closed and hidden.
  explicit MainFrame(std::function<void()> onClosed);

  QWidget& ClientArea() { return *centralWidget(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> onClosed_;
};

}  // namespace zorvex::qt
