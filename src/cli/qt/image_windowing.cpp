/*
 * Makes a new drawing context on each request, over the one client view.
 */
#include "cli/qt/image_windowing.h"

#include "ui/qt/image_context.h"

namespace zorvex::cli {

std::unique_ptr<ui::DrawingContext> ImageWindowing::ClientContext() {
  return std::make_unique<qt::ImageContext>(view_);
}

}  // namespace zorvex::cli
