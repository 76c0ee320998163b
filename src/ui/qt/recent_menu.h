#pragma once
// The recent files at the end of the File menu: a separator after its own
// items, then one item a file, "&1 /path/games.pgn" for the latest, each
// named "action<id>" as the menu's own items are. Showing a new list
// replaces the old one; an empty list shows neither items nor separator.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QMenu>

namespace zorvex::qt {

// Recent file i chooses the command firstCommand + i.
void ShowRecentFiles(QMenu& fileMenu, const std::vector<std::string>& files,
                     std::int16_t firstCommand, const std::function<void(std::int16_t)>& command);

}  // namespace zorvex::qt
