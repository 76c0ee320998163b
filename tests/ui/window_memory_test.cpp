// What the main window remembers between runs, on a store in memory: two
// windows on one store are two runs of the program.

#include "ui/window_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/dialog_templates.h"
#include "resources/menu_resource.h"
#include "support/fake_windowing.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"
#include "ui/main_window.h"

namespace zorvex::ui {
namespace {

namespace fs = std::filesystem;
namespace command = resources::command;
namespace ids = resources::sort_dialog;

// Keeps single values and lists in two separate maps. A missing value is nullopt while a missing
// list is just empty, and Empty() is true only while neither map has a key, so even a stored empty
// list ends it.
class MemoryStore final : public SettingsStore {
 public:
  bool Empty() const override { return values.empty() && lists.empty(); }
  std::optional<std::string> Value(std::string_view key) const override {
    const auto found = values.find(std::string(key));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void SetValue(std::string_view key, std::string_view value) override {
    values[std::string(key)] = value;
  }
  std::vector<std::string> List(std::string_view key) const override {
    const auto found = lists.find(std::string(key));
    return found == lists.end() ? std::vector<std::string>{} : found->second;
  }
  void SetList(std::string_view key, const std::vector<std::string>& list) override {
    lists[std::string(key)] = list;
  }

  // Open to the tests, which assign the whole map to start a run on chosen settings; that drops
  // the values stored before but leaves the lists alone.
  std::map<std::string, std::string> values;
  std::map<std::string, std::vector<std::string>> lists;
};

// The list holds eight names. Adding 9 to a full one pushes out the last, 8, but adding 8 itself
// only moves it to the front, so nothing is lost: the old entry has to go before the list is cut
// to length.
TEST(WithRecentFile, PutsTheFileFirstOnceAndKeepsTheLatest) {
  const std::vector<std::string> eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
  } cases[] = {
      {"first of all", {}, "a", {"a"}},
      {"before the others", {"b", "c"}, "a", {"a", "b", "c"}},
      {"a listed one moves up", {"b", "a", "c"}, "a", {"a", "b", "c"}},
      {"the latest again", {"a", "b"}, "a", {"a", "b"}},
      {"the oldest goes", eight, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
      {"a listed one of a full list", eight, "8", {"8", "1", "2", "3", "4", "5", "6", "7"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithRecentFile(c.before, c.added), c.after) << c.what;
}

// One file must have one name however it is spelled, or it would be listed twice. The /a/b path
// need not exist: the dots are resolved in the text of the name.
TEST(RememberedName, IsAbsoluteAndInNormalForm) {
  const std::string cwd = fs::current_path().string();
  EXPECT_EQ(RememberedName("games.pgn"), (fs::current_path() / "games.pgn").string());
  EXPECT_EQ(RememberedName("/a/b/../c/./games.pgn"), "/a/c/games.pgn");
  EXPECT_EQ(RememberedName("./x/../games.pgn"), RememberedName("games.pgn")) << cwd;
}

// Runs of the program on one store, each a main window that loads files
// through the real reader.
class WindowMemoryTest : public ::testing::Test {
 protected:
  // The window is built on the windowing, so the windowing has to be declared first.
  struct Run {
    testing::FakeWindowing windowing;
    MainWindow window{windowing};
  };

  // The next run of the program: a new window, which remembers in the store.
  Run& Start(bool remember = true) {
    // Runs are held by pointer, so the references handed out stay valid when the vector grows.
    // Earlier windows stay alive until the test ends; what a later run finds in the store was
    // therefore written while the earlier window was still open, not when it closed.
    runs_.push_back(std::make_unique<Run>());
    if (remember) runs_.back()->window.Remember(store_);
    return *runs_.back();
  }

  // A copy of the three games of the fixture, under this name in the scratch
  // folder.
  std::string GameFile(const std::string& name) const {
    // A name with a folder in it needs that folder to exist already, as copy_file creates none.
    // Copying over an existing file lets a test ask for the same name twice.
    const std::string path = scratch_.Path(name);
    fs::copy_file(ZORVEX_FIXTURES_DIR "/ui/three_games.pgn", path,
                  fs::copy_options::overwrite_existing);
    return path;
  }

  // The count of 3 shows that the file was really read. A failed ASSERT leaves only this helper,
  // and the calling test goes on.
  static void OpenThroughDialog(Run& run, const std::string& name) {
    run.windowing.openAnswers.push_back(name);
    run.window.Command(command::kOpen);
    ASSERT_EQ(run.window.State().list.state.count, 3) << name;
  }

  // Sets both ends and the sort-back box, then closes with OK. The sort-on-open box is not
  // touched, so it keeps the setting the dialog opened with.
  static void ChooseSortSettings(Run& run, const char* from, const char* to, bool back) {
    run.windowing.dialogScripts.push_back(
        [=](const resources::DialogTemplate&, DialogHandler&, DialogControls& controls) {
          controls.SetText(ids::kFrom, from);
          controls.SetText(ids::kTo, to);
          controls.SetChecked(ids::kSortBack, back);
          return resources::kIdOk;
        });
    run.window.Command(command::kSortSettings);
  }

  // Members are destroyed in reverse order, so runs_ comes last: the windows go before the store
  // they remember in.
  testing::ScratchFolder scratch_;
  testing::ScriptedConsole console_;
  MemoryStore store_;
  std::vector<std::unique_ptr<Run>> runs_;
};

TEST_F(WindowMemoryTest, OpenedFilesAreTheRecentFilesLatestFirstOnceEach) {
  Run& run = Start();
  // A start on an empty store still sets the menu once, to an empty list.
  EXPECT_EQ(run.windowing.recentMenus, (std::vector<std::vector<std::string>>{{}}));
  const std::string a = GameFile("a.pgn"), b = GameFile("b.pgn");
  OpenThroughDialog(run, a);
  OpenThroughDialog(run, b);
  // The same file by another spelling of its name.
  OpenThroughDialog(run, scratch_.Folder() + "/./a.pgn");
  // The second spelling is brought to the same name as the first, so a moves to the front instead
  // of being listed a third time.
  const std::vector<std::string> expected = {a, b};
  EXPECT_EQ(run.windowing.recentMenus.back(), expected);
  EXPECT_EQ(Start().windowing.recentMenus, std::vector<std::vector<std::string>>{expected});

  // Ten files: the eight opened last stay.
  Run& busy = Start();
  // Kept latest first, as the menu is: g9 down to g0. Cutting it to eight leaves g9 to g2, and a
  // and b from the first run have gone too.
  std::vector<std::string> opened;
  for (int i = 0; i < 10; ++i) {
    opened.insert(opened.begin(), GameFile("g" + std::to_string(i) + ".pgn"));
    OpenThroughDialog(busy, opened.front());
  }
  opened.resize(kRecentFilesMax);
  EXPECT_EQ(busy.windowing.recentMenus.back(), opened);
}

TEST_F(WindowMemoryTest, ARecentFileOpensAsFileOpenDoesWithoutTheDialog) {
  const std::string a = GameFile("a.pgn"), b = GameFile("b.pgn");
  // Two runs open one file each. The second adds to the list the first one stored, which becomes
  // b, a.
  OpenThroughDialog(Start(), a);
  OpenThroughDialog(runs_.back().operator*(), b);

  Run& next = Start();
  // The commands for recent files are numbered on from kRecentFileCommand in menu order, so + 1 is
  // the second entry, a. Opening it moves it to the front, and no file dialog is shown on the way.
  next.window.Command(static_cast<std::int16_t>(kRecentFileCommand + 1));
  EXPECT_TRUE(next.windowing.openDialogNames.empty());
  EXPECT_TRUE(next.window.State().fileOpen);
  EXPECT_EQ(next.window.State().openFileName, a);
  EXPECT_EQ(next.window.State().list.state.count, 3);
  EXPECT_TRUE(next.window.State().needSaveName);
  EXPECT_EQ(next.windowing.recentMenus.back(), (std::vector<std::string>{a, b}));
  // A command past the list does nothing.
  next.window.Command(static_cast<std::int16_t>(kRecentFileCommand + 5));
  EXPECT_TRUE(next.windowing.messages.empty());
}

TEST_F(WindowMemoryTest, AMissingRecentFileIsSaidAndTakenOffTheList) {
  const std::string a = GameFile("a.pgn"), gone = GameFile("gone.pgn");
  OpenThroughDialog(Start(), a);
  // Opened last, gone.pgn is the first entry, the one kRecentFileCommand itself stands for. It is
  // deleted only once it is in the stored list.
  OpenThroughDialog(*runs_.back(), gone);
  fs::remove(gone);

  Run& next = Start();
  next.window.Command(kRecentFileCommand);
  ASSERT_EQ(next.windowing.messages.size(), 1u);
  EXPECT_EQ(next.windowing.messages[0].text,
            "Cannot find the file " + gone + "\nIt is taken off the list of recent files.");
  EXPECT_EQ(next.windowing.messages[0].caption, "Note");
  EXPECT_FALSE(next.window.State().fileOpen);
  EXPECT_EQ(next.windowing.recentMenus.back(), std::vector<std::string>{a});
  // The entry is gone from the store as well, not just from the menu of the run that missed it.
  EXPECT_EQ(Start().windowing.recentMenus.back(), std::vector<std::string>{a});
}

TEST_F(WindowMemoryTest, TheDialogsStartInTheFoldersTheyWereLastLeftIn) {
  // Both folders are needed before the copy into one and the save into the other.
  fs::create_directories(scratch_.Path("in"));
  fs::create_directories(scratch_.Path("out"));
  Run& run = Start();
  OpenThroughDialog(run, GameFile("in/a.pgn"));
  run.window.Command(command::kMarkAll);
  run.windowing.saveAnswers.push_back(scratch_.Path("out/picked.pgn"));
  run.window.Command(command::kSaveMarkedAs);
  ASSERT_TRUE(fs::exists(scratch_.Path("out/picked.pgn")));
  // With no folder stored yet, the dialogs start with the bare names.
  EXPECT_EQ(run.windowing.openDialogNames, std::vector<std::string>{"*.PGN"});
  EXPECT_EQ(run.windowing.saveDialogNames, std::vector<std::string>{"marked.pgn"});

  Run& next = Start();
  next.windowing.openAnswers.push_back("");
  next.window.Command(command::kOpen);
  OpenThroughDialog(next, scratch_.Path("in/a.pgn"));
  next.windowing.saveAnswers.push_back("");
  next.window.Command(command::kSaveMarked);
  // This run shows two Open dialogs, and both start in the folder of the run before. For saving,
  // only the folder is remembered: the name offered is marked.pgn again, not picked.pgn.
  EXPECT_EQ(next.windowing.openDialogNames,
            std::vector<std::string>(2, scratch_.Path("in") + "/*.PGN"));
  EXPECT_EQ(next.windowing.saveDialogNames,
            std::vector<std::string>{scratch_.Path("out") + "/marked.pgn"});
}

TEST_F(WindowMemoryTest, SortSettingsAndColourFiltersAreThoseOfTheRunBefore) {
  Run& run = Start();
  // 10w is ply 19 and 20b is ply 40, the numbers expected in the next run's list state.
  ChooseSortSettings(run, "10w", "20b", true);
  run.window.Command(command::kDropGreen);
  run.window.Command(command::kDropRed);

  const MainWindowState& next = Start().window.State();
  EXPECT_EQ(next.sortTransfer.fromText, "10w");
  EXPECT_EQ(next.sortTransfer.toText, "20b");
  // Sort on open was never chosen here; it is still on from the defaults.
  EXPECT_EQ(next.sortTransfer.sortOnOpenCheck, 1);
  EXPECT_EQ(next.sortTransfer.sortBackCheck, 1);
  EXPECT_EQ(next.list.state.fromPly, 19);
  EXPECT_EQ(next.list.state.toPly, 40);
  EXPECT_TRUE(next.list.state.sortOnOpen);
  EXPECT_TRUE(next.list.state.sortBack);
  EXPECT_FALSE(next.filters.fullColours);
  EXPECT_FALSE(next.filters.dropBlue);
  EXPECT_TRUE(next.filters.dropGreen);
  EXPECT_TRUE(next.filters.dropRed);

  // Full colors, and a Cancel of the dialog after a step, which stores nothing.
  Run& third = Start();
  // Choosing full colors also clears the drop filters, which were green and red until now.
  third.window.Command(command::kFullColours);
  third.windowing.dialogScripts.push_back(
      [](const resources::DialogTemplate&, DialogHandler& handler, DialogControls& controls) {
        handler.ButtonPressed(ids::kStepUp, controls);
        return resources::kIdCancel;
      });
  third.window.Command(command::kSortSettings);
  const MainWindowState& fourth = Start().window.State();
  EXPECT_TRUE(fourth.filters.fullColours);
  EXPECT_FALSE(fourth.filters.dropGreen || fourth.filters.dropRed);
  // The step moved the third window from ply 19 to 20, but Cancel wrote nothing, so the fourth
  // starts at 19 again.
  EXPECT_EQ(fourth.list.state.fromPly, 19);
}

// The store can hold any text, so it passes the same checks as the dialog: 20w and 10w give 19 for
// both ends, and 200b, past ply 255, brings back 1w and 28b. Of the texts tried for sort on open,
// only false turns it off; yes and the empty text leave it on.
TEST_F(WindowMemoryTest, StoredSortSettingsAreValidatedAsTheDialogsOk) {
  struct Case {
    const char* from;
    const char* to;
    const char* sortOnOpen;
    std::int16_t fromPly, toPly;
    const char* fromText;
    const char* toText;
    bool onOpen;
  } cases[] = {
      {"20w", "10w", "false", 19, 19, "10w", "10w", false},
      {"10w", "200b", "true", 1, 56, "1w", "28b", true},
      {"abc", "35b", "yes", 1, 70, "1w", "35b", true},
      {"12", "35", "", 23, 69, "12w", "35w", true},
  };
  for (const Case& c : cases) {
    // Replaces all values, so no setting from the case before reaches this start.
    store_.values = {{"sort/from", c.from}, {"sort/to", c.to}, {"sort/sortOnOpen", c.sortOnOpen}};
    const MainWindowState& state = Start().window.State();
    EXPECT_EQ(state.list.state.fromPly, c.fromPly) << c.from;
    EXPECT_EQ(state.list.state.toPly, c.toPly) << c.to;
    EXPECT_EQ(state.sortTransfer.fromText, c.fromText) << c.from;
    EXPECT_EQ(state.sortTransfer.toText, c.toText) << c.to;
    EXPECT_EQ(state.list.state.sortOnOpen, c.onOpen) << c.sortOnOpen;
  }
}

// Both windows go through the same steps and are compared with each other, not with fixed values,
// so the test holds whatever the defaults are. The one difference is the recent files menu, which
// a window without a store never sets.
TEST_F(WindowMemoryTest, AStartOnAnEmptyStoreIsAStartWithoutOne) {
  const std::string a = GameFile("a.pgn");
  Run& plain = Start(false);
  Run& remembering = Start();
  for (Run* run : {&plain, &remembering}) {
    OpenThroughDialog(*run, a);
    run->window.Command(command::kSaveMarked);
  }
  const MainWindowState& p = plain.window.State();
  const MainWindowState& r = remembering.window.State();
  EXPECT_EQ(r.sortTransfer.fromText, p.sortTransfer.fromText);
  EXPECT_EQ(r.sortTransfer.toText, p.sortTransfer.toText);
  EXPECT_EQ(r.list.state.fromPly, p.list.state.fromPly);
  EXPECT_EQ(r.list.state.toPly, p.list.state.toPly);
  EXPECT_EQ(r.list.state.sortOnOpen, p.list.state.sortOnOpen);
  EXPECT_EQ(r.filters.fullColours, p.filters.fullColours);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(r.list.Row(row).gameNumber, p.list.Row(row).gameNumber) << row;
  }
  EXPECT_EQ(remembering.windowing.openDialogNames, plain.windowing.openDialogNames);
  EXPECT_EQ(remembering.windowing.saveDialogNames, plain.windowing.saveDialogNames);
  EXPECT_EQ(remembering.windowing.messages.size(), plain.windowing.messages.size());
  EXPECT_TRUE(plain.windowing.recentMenus.empty());
}

TEST_F(WindowMemoryTest, TheFirstStartOffersTheSampleOnce) {
  const std::string sample = GameFile("openings-and-classics.pgn");
  Run& first = Start();
  first.windowing.messageAnswers.push_back(MessageAnswer::Ok);
  first.window.OfferSample(sample);
  ASSERT_EQ(first.windowing.messages.size(), 1u);
  EXPECT_EQ(first.windowing.messages[0].text,
            "Welcome to Zorvex. Open the sample collection that comes with it, "
            "openings-and-classics.pgn?\nAny other PGN file opens with File > Open.");
  EXPECT_EQ(first.windowing.messages[0].caption, "Zorvex");
  EXPECT_EQ(first.windowing.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(first.windowing.openDialogNames.empty());
  // OK opens the sample as a recent file would be opened: no dialog, and the name goes on the
  // list.
  EXPECT_EQ(first.window.State().openFileName, sample);
  EXPECT_EQ(first.window.State().list.state.count, 3);
  EXPECT_EQ(first.windowing.recentMenus.back(), std::vector<std::string>{sample});

  // The second run shares only the store with the first, so what the first one stored is what
  // keeps the offer from coming back.
  Run& second = Start();
  second.window.OfferSample(sample);
  EXPECT_TRUE(second.windowing.messages.empty());
}

TEST_F(WindowMemoryTest, TheOfferDeclinedOpensNothingAndIsNotMadeAgain) {
  const std::string sample = GameFile("openings-and-classics.pgn");
  Run& first = Start();
  first.windowing.messageAnswers.push_back(MessageAnswer::Cancel);
  first.window.OfferSample(sample);
  EXPECT_EQ(first.windowing.messages.size(), 1u);
  EXPECT_FALSE(first.window.State().fileOpen);

  // No file was opened, so no recent file can tell this run that the offer was made; declining has
  // to leave its own trace in the store.
  Run& second = Start();
  second.window.OfferSample(sample);
  EXPECT_TRUE(second.windowing.messages.empty());
}

TEST_F(WindowMemoryTest, NoOfferWithoutASampleOrAStoreOrAfterAnyStoredSetting) {
  const std::string sample = GameFile("openings-and-classics.pgn");
  Run& noSample = Start();
  noSample.window.OfferSample("");
  Run& noStore = Start(false);
  noStore.window.OfferSample(sample);
  // One setting that has nothing to do with the sample is enough to make this a known user. It
  // must be there before Start, so that the window begins on a store that is not empty.
  store_.values = {{"colors/dropBlue", "true"}};
  Run& known = Start();
  known.window.OfferSample(sample);
  for (Run* run : {&noSample, &noStore, &known}) {
    EXPECT_TRUE(run->windowing.messages.empty());
    EXPECT_FALSE(run->window.State().fileOpen);
  }
}

TEST_F(WindowMemoryTest, APrivateCopyIsNotRemembered) {
  Run& run = Start();
  // Holds for one open only: copy.pgn stays off the list, and a.pgn, opened next in the same
  // window, is remembered as usual.
  run.window.NextOpenIsPrivate();
  OpenThroughDialog(run, GameFile("copy.pgn"));
  const std::string a = GameFile("a.pgn");
  OpenThroughDialog(run, a);
  EXPECT_EQ(Start().windowing.recentMenus.back(), std::vector<std::string>{a});
  EXPECT_EQ(store_.Value("dialogs/openFolder"), scratch_.Folder());
}

}  // namespace
}  // namespace zorvex::ui
