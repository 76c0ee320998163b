/*
 * Supplies the main window's menu bar as one constant table, built on the first call of MainMenu
 * and returned by reference from then on.
 */
#include "resources/menu_resource.h"

namespace zorvex::resources {

const std::vector<MenuBarEntry>& MainMenu() {
  using namespace command;
  // A new entry needs either items and the id 0, like File, or a command id and an empty item
  // list, like Zoom.
  static const std::vector<MenuBarEntry> menu = {
      {"&File",
       0,
       {{"&Open...", kOpen},
        {"Open s&election...", kOpenSelection},
        {"Games &through this position", kGamesThroughPosition},
        {"&Save marked", kSaveMarked},
        {"Save marked &as...", kSaveMarkedAs},
        {"", 0},
        {"E&xit", kExit}}},
      {"&Sort", 0, {{"&Settings", kSortSettings}, {"&About...", kAbout}}},
      {"&Mark", 0, {{"&Mark all", kMarkAll}, {"&Unmark all", kUnmarkAll}}},
      {"&Colors",
       0,
       {{"Drop &blue", kDropBlue},
        {"Drop &green", kDropGreen},
        {"Drop &red", kDropRed},
        {"&Full colors", kFullColours}}},
      {"&Zoom!", kZoom, {}},
      {"&Refresh!", kRefresh, {}},
      {"&Edit", 0, {{"Copy &position", kCopyPosition}, {"Copy &game", kCopyGame}}},
      {"&View", 0, {{"&Board", kViewBoard}}},
  };
  return menu;
}

}  // namespace zorvex::resources
