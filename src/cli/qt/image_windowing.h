#pragma once
// The windowing operations over the main window's client area without a
// window on screen: drawing goes into the client view's backing image through
// the program's own drawing context, and paint requests reach the view as
// they do on screen. Everything else is as quiet as QuietWindowing.

#include <ostream>

#include "cli/quiet_windowing.h"
#include "ui/qt/client_view.h"

namespace zorvex::cli {

class ImageWindowing final : public QuietWindowing {
 public:
  ImageWindowing(qt::ClientView& view, std::ostream& err) : QuietWindowing(err), view_(view) {}

  std::unique_ptr<ui::DrawingContext> ClientContext() override;
  void RequestRepaint(bool erase) override { view_.RequestPaint(erase); }

 private:
  qt::ClientView& view_;
};

}  // namespace zorvex::cli
