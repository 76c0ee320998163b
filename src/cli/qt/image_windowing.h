#pragma once
// The windowing operations over the main window's client area without a
// window on screen: drawing goes into the client view's backing image through
// the program's own drawing context, and paint requests reach the view as
// they do on screen. Everything else is as quiet as ui::HeadlessWindowing.

#include <ostream>

#include "ui/headless_windowing.h"
#include "ui/qt/client_view.h"

namespace zorvex::cli {

class ImageWindowing final : public ui::HeadlessWindowing {
 public:
  ImageWindowing(qt::ClientView& view, std::ostream& err)
      : ui::HeadlessWindowing(err), view_(view) {}

  std::unique_ptr<ui::DrawingContext> ClientContext() override;
  void RequestRepaint(bool erase) override { view_.RequestPaint(erase); }

 private:
  qt::ClientView& view_;
};

}  // namespace zorvex::cli
