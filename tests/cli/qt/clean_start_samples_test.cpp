// zorvex --clean on real exports, in the whole program: the console names
// what was left out before the grid appears, the copy is what zorvex-cli
// clean writes, and the window shows it as zorvex-cli render paints it.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/qt/render_command.h"
#include "support/game_files.h"
#include "support/qt/clean_start_fixture.h"
#include "ui/client_area.h"

namespace zorvex::cli {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SampleCase {
  const char* file;
  int kept;
  // The console's lines at the pause, after the empty first line; {} is
  // the file's path.
  std::vector<std::string> notice;
};

std::string SamplePath(const SampleCase& sample) {
  return zorvex::testing::SamplePath(sample.file);
}

// The whole console text at the pause. Each notice line already ends with a newline, so the one
// before the prompt leaves an empty line there.
QString NoticeText(const SampleCase& sample) {
  std::string text = "\n";
  for (std::string line : sample.notice) {
    if (const std::size_t at = line.find("{}"); at != std::string::npos) {
      line.replace(at, 2, SamplePath(sample));
    }
    text += line + "\n";
  }
  return QString::fromStdString(text + "\n Press Enter to continue... ");
}

// gtest is named with leading colons because a plain testing would find zorvex::testing here.
class CleanedSample : public zorvex::testing::CleanStartTest,
                      public ::testing::WithParamInterface<SampleCase> {
 protected:
  // Runs a command of zorvex-cli in the test; its exit status.
  static int Cli(const std::vector<std::string>& arguments) {
    CommandList commands;
    commands.push_back(MakeCleanCommand());
    commands.push_back(MakeRenderCommand());
    std::ostringstream out, err;
    const int status = RunCli(commands, arguments, out, err);
    // Puts the command's error text in the report; the caller's assertion on the returned status
    // is what ends the test.
    EXPECT_EQ(status, kStatusOk) << err.str();
    return status;
  }
};

TEST_P(CleanedSample, ShowsItsNoticeThenTheGridOfTheCleanedFile) {
  const SampleCase& sample = GetParam();
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const std::string cleaned = scratch_.Path("cleaned.pgn");
  const std::string picture = scratch_.Path("grid.png");
  // Both references are made before the program runs, in this order: render reads the file that
  // clean has just written.
  ASSERT_EQ(Cli({"clean", SamplePath(sample), "-o", cleaned}), kStatusOk);
  ASSERT_EQ(Cli({"render", cleaned, "-o", picture}), kStatusOk);

  // The program gets the sample itself, not the cleaned file, so its own cleaning is what is
  // compared.
  app_.OpenCleanedAtStart(SamplePath(sample));
  QString atPause;
  QImage shown;
  std::string copy;
  AnswerPause("", &atPause);
  script_
      .When([&] { return Listed(sample.kept); },
            [&] {
              // Picture and bytes are taken before close(), as the test expects no private file to
              // be left once Run() has returned.
              shown = app_.Frame().Client().Image().copy(0, 0, kClientWidth, kClientHeight);
              copy = Bytes(app_.Window().State().openFileName);
              app_.Frame().close();
            })
      .When([this] { return ConsoleMarkedInactive(); },
            [this] { app_.Console().Window()->close(); });

  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(atPause.toStdString(), NoticeText(sample).toStdString());
  // Compared with == so that a failure does not print two whole files.
  EXPECT_TRUE(copy == Bytes(cleaned)) << "the copy differs from what zorvex-cli clean writes";
  const QImage rendered(QString::fromStdString(picture), "PNG");
  ASSERT_EQ(shown.size(), rendered.size());
  // Two blank pictures would also match pixel for pixel; two different colours show that something
  // was painted.
  EXPECT_NE(rendered.pixel(45, 0), rendered.pixel(320, 300));  // a cell, the area below
  int differences = 0;
  for (int y = 0; y < shown.height(); ++y) {
    // Each unequal pixel adds 1, so a wrong picture gives one failure with a count, not one per
    // pixel.
    for (int x = 0; x < shown.width(); ++x)
      differences += shown.pixel(x, y) != rendered.pixel(x, y);
  }
  EXPECT_EQ(differences, 0);
  EXPECT_TRUE(PrivateFiles().empty());
}

// The kept counts agree with the notices: 334 - 1 = 333 and 35 - 7 = 28. In the second, five games
// are named and the last line makes up the 7.
INSTANTIATE_TEST_SUITE_P(
    RealExports, CleanedSample,
    ::testing::Values(
        SampleCase{"chesscom-carlsen-2014-clk.pgn",
                   333,
                   {"1 of the 334 games of {} was left out", "", "1 does not read as a game:",
                    "Error in game text at or about Line 4091, Game 201 or 202: Move 1 not "
                    "found"}},
        SampleCase{
            "immortal-games-annotated.pgn",
            28,
            {"7 of the 35 games of {} were left out", "",
             "7 have a move that cannot be read:", "Game 1: Bad move: (16...Ne4)",
             "Game 10: Bad move: (8...8.a6)", "Game 12: Bad move: (2...2.Nc6)",
             "Game 21: Bad move: (12...12.a6)", "Game 25: Bad move: (24.Rdc1)", "and 2 more"}}),
    [](const ::testing::TestParamInfo<SampleCase>& c) {
      // gtest takes only letters, digits and underscores in these names and needs them unique;
      // cutting at the first hyphen gives chesscom and immortal. A further sample needs a
      // different first word.
      const std::string file = c.param.file;
      return file.substr(0, file.find('-'));
    });

}  // namespace
}  // namespace zorvex::cli
