#pragma once
// A fixture that runs the whole program in the test: the real main window,
// its logic and the loader, whose halts come back to the test as the exit
// code instead of ending the process, and a script of the user's acts.

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "support/halt_capture.h"
#include "support/qt/ui_script.h"
#include "ui/qt/zorvex_app.h"

namespace zorvex::testing {

// White won in 7 plies, Black won in 4, a draw of 60 plies (beyond the range).
inline constexpr const char* kThreeGames = ZORVEX_FIXTURES_DIR "/ui/three_games.pgn";

class RunningProgramTest : public ::testing::Test {
 protected:
  // The program with the window's loader, or another.
  explicit RunningProgramTest(ui::GameLoader load = ui::LoadGamesUnlessCancelled)
      : app_{std::move(load), [this](int code) {
               exits_.push_back(code);
               throw HaltCalled{code};
             }} {}

  // Runs the program; the code it ended with.
  std::optional<int> Run() {
    try {
      app_.Run();
    } catch (const HaltCalled& halt) {
      return halt.exitCode;
    }
    return std::nullopt;
  }

  // The three games of kThreeGames are listed and drawn.
  bool Loaded() {
    return app_.Window().State().list.state.count == 3 && !app_.Frame().Client().PaintPending();
  }

  std::vector<int> exits_;
  qt::ZorvexApp app_;
  UiScript script_;
};

}  // namespace zorvex::testing
