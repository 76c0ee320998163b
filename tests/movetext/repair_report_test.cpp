#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "movetext/move_token.h"
#include "program/error_report.h"
#include "support/chess/position_setup.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

using testing::HaltCodeOf;
using testing::ScriptedConsole;
using testing::TestPosition;

// States the rules never produce, made by hand: the repairs report them through
// the error reporter and end the program.
TEST(RepairReports, GoThroughTheErrorReporter) {
  struct Case {
    const char* name;
    std::int16_t code;
    const char* token;
    bool craftCandidates;
    const char* line;
    std::int32_t reference;
  } cases[] = {
      {"mate repair without a check mark", kMateNotMarked, "Qh5", false,
       "Fatal Error: Logic Error #0999 7777", 7777},
      {"disambiguated text that cannot be checked", kAmbiguousMove, "Nd4", true,
       "Fatal Error: Logic #0666 8324", 8324},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    if (c.craftCandidates) {
      // Neither square holds a knight that reaches d4.
      pos.candidateCount = 2;
      pos.candidates[0] = {1, 1};
      pos.candidates[1] = {8, 8};
    }
    ScriptedConsole console({""});
    auto reporter = std::make_unique<ErrorReport>();
    ErrorReporter = reporter.get();
    std::string repaired;
    const auto halted = HaltCodeOf([&] { RepairMoveToken(pos, c.code, c.token, repaired); });
    ErrorReporter = nullptr;
    EXPECT_EQ(halted, 0);
    EXPECT_EQ(reporter->reference, c.reference);
    EXPECT_NE(console.Transcript().find(c.line), std::string::npos) << console.Transcript();
  }
}

}  // namespace
}  // namespace zorvex
