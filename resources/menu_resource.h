#pragma once
// Menu resource 100: the main window's menu bar, with the identifier of every
// command. "&" marks the mnemonic letter.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvex::resources {

inline constexpr int kMainMenuId = 100;

namespace command {
inline constexpr std::int16_t kOpen = 24330;
inline constexpr std::int16_t kOpenSelection = 24331;
inline constexpr std::int16_t kGamesThroughPosition = 24332;
inline constexpr std::int16_t kSaveMarked = 24333;
inline constexpr std::int16_t kSaveMarkedAs = 24334;
inline constexpr std::int16_t kExit = 24340;
inline constexpr std::int16_t kSortSettings = 201;
inline constexpr std::int16_t kAbout = 202;
inline constexpr std::int16_t kMarkAll = 301;
inline constexpr std::int16_t kUnmarkAll = 302;
inline constexpr std::int16_t kDropBlue = 401;
inline constexpr std::int16_t kDropGreen = 402;
inline constexpr std::int16_t kDropRed = 403;
inline constexpr std::int16_t kFullColours = 404;
inline constexpr std::int16_t kZoom = 501;
inline constexpr std::int16_t kRefresh = 601;
// Beyond menu 100's own commands: the clicked cell's position and game.
inline constexpr std::int16_t kCopyPosition = 711;
inline constexpr std::int16_t kCopyGame = 712;
inline constexpr std::int16_t kViewBoard = 811;
}  // namespace command

struct MenuItem {
  std::string text;     // empty for a separator
  std::int16_t id = 0;  // 0 for a separator
};

// A popup menu with its items, or (no items) a command on the menu bar itself.
struct MenuBarEntry {
  std::string text;
  std::int16_t id = 0;  // the command of a menu-bar command; 0 for a popup
  std::vector<MenuItem> items;
};

// The entries of menu 100, left to right.
const std::vector<MenuBarEntry>& MainMenu();

}  // namespace zorvex::resources
