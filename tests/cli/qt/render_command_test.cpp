// The render command paints what the program's main window shows: the same
// file opened in the real window, with the same menu commands, gives the
// same pixels.

#include "cli/qt/render_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "image_differences.h"
#include "resources/menu_resource.h"
#include "support/game_files.h"
#include "support/halt_capture.h"
#include "ui/load_games.h"
#include "ui/main_window.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/qt_windowing.h"

namespace zorvex::cli {
namespace {

namespace fs = std::filesystem;
namespace command = resources::command;

// Both sides of the comparison open this one file, so a difference in pixels can only come from
// the painting.
const std::string kGames = testing::BundledSample();

// A scratch directory that lives as long as the object. The random suffix keeps test runs that
// share the temporary directory apart, and anything needed from the files must be read before the
// object goes.
class Folder {
 public:
  Folder()
      : path_(fs::path(::testing::TempDir()) /
              ("zorvex-render-" + std::to_string(std::random_device()()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    // With an error code, remove_all reports a failed removal here instead of throwing, and an
    // exception leaving a destructor would end the test program.
    std::error_code error;
    fs::remove_all(path_, error);
  }
  std::string Path(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

struct Rendered {
  int status = -1;
  std::string err;
  QImage image;
};

// Runs render in this process on the bundled sample; the caller passes only the extra options. The
// picture is loaded into memory before the folder is removed on return. If the command writes no
// file, the image stays null and the caller tells by the status or the size.
Rendered Render(std::vector<std::string> arguments) {
  Folder folder;
  const std::string out = folder.Path("grid.png");
  // The fixed arguments go in front, so Render({"--zoom-at", "120"}) runs "render FILE -o OUT
  // --zoom-at 120".
  arguments.insert(arguments.begin(), {"render", kGames, "-o", out});
  CommandList commands;
  commands.push_back(MakeRenderCommand());
  std::ostringstream output, err;
  Rendered rendered;
  rendered.status = RunCli(commands, arguments, output, err);
  rendered.err = err.str();
  rendered.image.load(QString::fromStdString(out), "PNG");
  return rendered;
}

std::string ReadBytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's main window, on the offscreen screen, given menu commands
// and clicks; its client area once every paint it asked for is done.
class ProgramWindow {
 public:
  // The members are built in the order of their declaration, each on the one before it. The frame
  // gets its event receiver only in the body, once window_ exists.
  ProgramWindow() : frame_([] {}), windowing_(frame_), window_(windowing_) {
    frame_.SetEvents(&window_);
    frame_.show();
  }
  // Members are destroyed in reverse order, so the frame outlives window_; detaching first keeps
  // it from holding a pointer to a destroyed receiver.
  ~ProgramWindow() { frame_.SetEvents(nullptr); }

  void Open(const std::string& fileName) {
    // The answer has to be in place before the command that asks for a file name.
    windowing_.AnswerNextOpenDialog(fileName);
    window_.Command(command::kOpen);
  }
  ui::MainWindow& Window() { return window_; }

  QImage ClientArea() {
    QElapsedTimer waited;
    waited.start();
    // Events are processed at least once, even with no paint pending yet. The five-second limit
    // turns a paint that never finishes into a failed expectation instead of a hang.
    do {
      QCoreApplication::processEvents();
    } while (frame_.Client().PaintPending() && waited.elapsed() < 5000);
    EXPECT_FALSE(frame_.Client().PaintPending());
    // The cut to the client size matters: Differences counts images of unequal size as wholly
    // different.
    return frame_.Client().Image().copy(0, 0, kClientWidth, kClientHeight);
  }

 private:
  qt::MainFrame frame_;
  qt::QtWindowing windowing_;
  ui::MainWindow window_;
};

using zorvex::testing::Differences;

TEST(Render, PaintsTheClientAreaAsTheWindowDoes) {
  const struct Case {
    const char* what;
    std::vector<std::string> options;
    std::vector<std::int16_t> before;  // menu commands before File > Open
    std::vector<std::int16_t> after;   // and after
    int zoomClick = -1;                // a left click at this height after Zoom!
  } cases[] = {
      {"defaults", {}, {}, {}},
      {"colour filters", {"--drop", "green,red"}, {command::kDropGreen, command::kDropRed}, {}},
      {"shared positions highlighted", {"--highlight"}, {}, {command::kRefresh}},
      {"zoomed in", {"--zoom-at", "120"}, {}, {command::kZoom}, 120},
  };
  // Filled by the first case, which therefore has to be the one without options; the later cases
  // are measured against it.
  QImage defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered rendered = Render(c.options);
    ASSERT_EQ(rendered.status, kStatusOk) << rendered.err;
    // A failed assertion leaves the test here, before the pixel reads below could fall outside the
    // picture.
    ASSERT_EQ(rendered.image.size(), QSize(640, 443));
    // Each option changes the picture.
    if (defaults.isNull()) {
      defaults = rendered.image;
      EXPECT_NE(defaults.pixel(45, 0), defaults.pixel(320, 300));  // a cell, the area below
    } else {
      // Without this, an option ignored by both the command and the window would still pass the
      // comparison at the end.
      EXPECT_GT(Differences(rendered.image, defaults), 0);
    }

    // A new window for each case, so that no filter or zoom carries over from the one before.
    ProgramWindow program;
    for (const std::int16_t id : c.before) program.Window().Command(id);
    program.Open(kGames);
    // Called for its waiting, not its picture: the first drawing is finished before the later
    // commands and the click act on it.
    program.ClientArea();
    for (const std::int16_t id : c.after) program.Window().Command(id);
    // Zero is a valid height, so a negative number marks the cases without a click.
    if (c.zoomClick >= 0) program.Window().LeftButtonDown({100, c.zoomClick});
    EXPECT_EQ(Differences(rendered.image, program.ClientArea()), 0);
  }
}

TEST(Render, AHeightBelowTheGridLeavesTheListUnzoomed) {
  // 400 lies within the 443 rows of the client area but below the grid, so the command succeeds
  // with a message and paints the plain list.
  const Rendered zoomed = Render({"--zoom-at", "400"});
  const Rendered plain = Render({});
  EXPECT_EQ(zoomed.status, kStatusOk);
  EXPECT_THAT(zoomed.err, ::testing::HasSubstr("not in the grid"));
  EXPECT_EQ(Differences(zoomed.image, plain.image), 0);
}

TEST(Render, NeedsItsOutputAndAHeightOnTheClientArea) {
  CommandList commands;
  commands.push_back(MakeRenderCommand());
  // The first call lacks -o; the second has a height one past the last row, 442. The first element
  // spells out its type so that the loop can deduce it.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"render", kGames},
        {"render", kGames, "-o", "x.png", "--zoom-at", "443"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(commands, arguments, out, err), kStatusUsage);
    EXPECT_THAT(err.str(), ::testing::HasSubstr("usage: zorvex-cli render FILE -o OUT.png"));
  }
}

// "-o -" is the standard output, in PNG; another name's extension chooses
// the format, and one that Qt cannot write is a usage error that writes
// nothing.
TEST(Render, TheOutputsNameChoosesWhereAndInWhichFormat) {
  CommandList commands;
  commands.push_back(MakeRenderCommand());
  const QImage expected = Render({}).image;
  // Two null images have equal sizes and no differing pixels, so a failed render would otherwise
  // pass as a match.
  ASSERT_FALSE(expected.isNull());
  {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(commands, std::vector<std::string>{"render", kGames, "-o", "-"}, out, err),
              kStatusOk);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(out.str().starts_with("\x89PNG\r\n"));
    QImage piped;
    piped.loadFromData(QByteArray::fromStdString(out.str()), "PNG");
    EXPECT_EQ(Differences(piped, expected), 0);
    EXPECT_FALSE(fs::exists("-"));
  }
  Folder folder;
  // The capitals in the second name check that the extension is matched in any case.
  for (const char* name : {"grid.bmp", "grid.JPG"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.Path(name);
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(commands, std::vector<std::string>{"render", kGames, "-o", path}, out, err),
              kStatusOk);
    QImage written;
    EXPECT_TRUE(written.load(QString::fromStdString(path)));
    // Only the size is compared, because JPEG does not keep pixels exactly.
    EXPECT_EQ(written.size(), expected.size());
    // The format that the content shows, not the name.
    const QByteArray format = std::string_view(name).ends_with("bmp") ? "BM" : "\xFF\xD8";
    // BMP data starts with "BM" and JPEG data with FF D8, so a PNG written under either name fails
    // here.
    EXPECT_TRUE(ReadBytesOf(path).starts_with(format.toStdString()));
  }
  std::ostringstream out, err;
  const std::string odd = folder.Path("grid.xyz");
  EXPECT_EQ(RunCli(commands, std::vector<std::string>{"render", kGames, "-o", odd}, out, err),
            kStatusUsage);
  EXPECT_THAT(err.str(), ::testing::HasSubstr("zorvex-cli render: cannot write an image of the "
                                              "kind of " +
                                              odd));
  EXPECT_FALSE(fs::exists(odd));
}

// The window ends the program on a file it cannot load; so does render.
TEST(Render, AFileThatCannotBeLoadedEndsTheProgram) {
  CommandList commands;
  commands.push_back(MakeRenderCommand());
  std::ostringstream out, err;
  const std::vector<std::string> arguments = {"render", ZORVEX_FIXTURES_DIR "/cli/bad_move.pgn",
                                              "-o", "x.png"};
  // The halt is caught here, so the test program goes on and can look at what was written before
  // it.
  const std::optional<int> halt =
      testing::HaltCodeOf([&] { RunCli(commands, arguments, out, err); });
  EXPECT_TRUE(halt.has_value());
  EXPECT_EQ(err.str(), "Bad move: (3.Ke3)\n");
  EXPECT_FALSE(fs::exists("x.png"));
}

}  // namespace
}  // namespace zorvex::cli
