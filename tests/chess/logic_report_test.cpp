/*
 * Checks that calls made on an impossible position or move end the program with the right numbered
 * error line. Each case sets up a position, runs one action on it under a halt catcher and a
 * scripted console, and compares the reported line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chess/position.h"
#include "support/chess/position_setup.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

using testing::HaltCodeOf;
using testing::ScriptedConsole;
using testing::SetUpPosition;
using testing::TestPosition;

// Runs the action on a position and returns the line it reported, or "" when
// it returned.
std::string ReportedLine(const char* fen, const std::function<void(Position&)>& action) {
  TestPosition pos;
  EXPECT_TRUE(SetUpPosition(pos, fen));
  // The console has to be in place before the action runs, since the reported line is read from
  // its transcript.
  ScriptedConsole console({""});
  if (!HaltCodeOf([&] { action(pos); }).has_value()) return "";
  const std::string& out = console.Transcript();
  const std::size_t start = out.find("Fatal Error");
  // Without the marker the whole transcript is returned, so a failed comparison shows what was
  // printed instead.
  if (start == std::string::npos) return out;
  // If no newline follows, the length computed from npos is larger than the rest of the text, and
  // substr stops at the end.
  return out.substr(start, out.find('\n', start) - start);
}

TEST(LogicReports, EndTheProgramWithTheirReference) {
  struct Case {
    const char* name;
    const char* fen;
    std::function<void(Position&)> action;
    const char* line;
  } cases[] = {
      {"attack test without the king", "8/8/8/8/8/8/8/K7 w - -",
       [](Position& p) { p.IsKingAttacked(false, kBlack); }, "Fatal Error: Logic Error #0999 5019"},
      {"move beside a missing king", "8/8/8/8/8/8/8/K7 w - -",
       [](Position& p) {
         // White's king is present and its step is legal, so the missing king is Black's.
         if (p.ParseMove("Kb2") && p.CheckMove()) p.MakeMove();
       },
       "Fatal Error: Logic Error #0999 5019"},
      {"mate test without the king", "8/8/8/8/8/8/8/K7 w - -",
       [](Position& p) { p.IsMated(kBlack); }, "Fatal Error: Logic Error #0999 5040"},
      {"mate test of a boxed king not in check", "6rk/6pp/8/8/8/8/8/K7 b - -",
       [](Position& p) { p.IsMated(kBlack); }, "Fatal Error: Logic Error #0999 5050"},
      {"unknown piece code", "startpos",
       [](Position& p) {
         // ParseMove has to run first because it refills the move; the piece code is spoiled
         // afterwards, just before CheckMove reads it.
         p.ParseMove("e4");
         p.move.piece = kNoPiece;
         p.CheckMove();
       },
       "Fatal Error: Logic Error #0999 5060"},
  };
  for (const Case& c : cases) {
    // An action that returns normally yields an empty string, which matches no expected line and
    // so fails.
    EXPECT_EQ(ReportedLine(c.fen, c.action), c.line) << c.name;
  }
}

}  // namespace
}  // namespace zorvex
