#pragma once
// What zorvex-cli's help says of the render command, which is built into a
// program of its own: the command and the launcher that starts it describe it
// with the same words.

#include <string>
#include <string_view>

namespace zorvex::cli {

inline constexpr std::string_view kRenderName = "render";
inline constexpr std::string_view kRenderSummary =
    "Writes the 640 x 443 client area as the window paints it after File > Open with "
    "these settings, with shared positions highlighted (Refresh!) and zoomed in at "
    "height Y (Zoom! and a click there), as an image in the format that OUT's extension "
    "names (PNG for a name without one, and for - , the standard output).";

std::string RenderSynopsis();

}  // namespace zorvex::cli
