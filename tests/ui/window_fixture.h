#pragma once
// A main window on the fake windowing whose loader hands over a prepared list
// and whose stored game texts are made up per game number.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gamelist/game_list.h"
#include "support/fake_windowing.h"
#include "ui/main_window.h"

namespace zorvex::testing {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();

  // Chooses "&Open..." and confirms `name`; the loader then hands over `list`.
  void Open(GameList list, const std::string& name = "games.pgn");

  // The stored text the window is given for a game number.
  static std::string_view TextOf(std::int16_t gameNumber);
  // What the information box must say for a row of the list and a ply.
  std::string InfoFor(int row, std::int16_t ply) const;
  // The wrapped texts drawn so far.
  std::vector<FakeWindowing::Text> WrappedTexts() const;

  const ui::MainWindowState& State() const { return window.State(); }

  FakeWindowing windowing;
  std::vector<std::string> loadedNames;
  std::vector<ui::Cursor> cursorsWhileLoading;
  ui::MainWindow window;

 private:
  GameList next_;
};

}  // namespace zorvex::testing
