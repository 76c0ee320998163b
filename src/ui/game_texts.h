#pragma once
// How the window reaches the stored text of a listed game: by its number in
// the file, as GameEntry::gameNumber holds it.

#include <cstdint>
#include <functional>
#include <string_view>

namespace zorvex::ui {

// The text must stay valid until the next load.
using GameTextSource = std::function<std::string_view(std::int16_t gameNumber)>;

// The texts of the reader's table; empty for a number it does not hold.
std::string_view StoredGameText(std::int16_t gameNumber);

}  // namespace zorvex::ui
