/*
 * Joins the list options' shared synopsis with the render command's own arguments.
 */
#include "cli/render_description.h"

#include "cli/window_list.h"

namespace zorvex::cli {

std::string RenderSynopsis() {
  return "FILE -o OUT.png " + std::string(kListSynopsis) + " [--highlight] [--zoom-at Y]";
}

}  // namespace zorvex::cli
