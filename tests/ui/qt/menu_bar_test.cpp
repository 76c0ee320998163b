// The main window's menu bar as menu resource 100 gives it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "recording_events.h"
#include "ui/qt/main_frame.h"

namespace zorvex::qt {
namespace {

struct Item {
  const char* text;  // nullptr: a separator
  std::int16_t id;
};

struct Popup {
  const char* text;
  const char* objectName;
  std::vector<Item> items;
};

// Writes each item as text=name, for example "&Open...=action24330", and a separator as "-". The
// ampersand stays in, so the access key is compared as well. Expected() builds the same form from
// the table, and comparing the two lists checks order and number too.
QStringList ItemsOf(const QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    items << (action->isSeparator() ? QStringLiteral("-")
                                    : action->text() + QLatin1Char('=') + action->objectName());
  }
  return items;
}

QStringList Expected(const std::vector<Item>& items) {
  QStringList expected;
  for (const Item& item : items) {
    // The identifier of a separator is not used; the table gives 0 for it.
    expected << (item.text == nullptr
                     ? QStringLiteral("-")
                     : QString::fromLatin1(item.text) + QStringLiteral("=action%1").arg(item.id));
  }
  return expected;
}

TEST(MenuBar, PopupsHoldTheirItemsWithTextsAndIdentifiers) {
  MainFrame frame({});
  const Popup popups[] = {
      {"&File",
       "menuFile",
       {{"&Open...", 24330},
        {"Open s&election...", 24331},
        {"Games &through this position", 24332},
        {"&Save marked", 24333},
        {"Save marked &as...", 24334},
        {nullptr, 0},
        {"E&xit", 24340}}},
      {"&Sort", "menuSort", {{"&Settings", 201}, {"&About...", 202}}},
      {"&Mark", "menuMark", {{"&Mark all", 301}, {"&Unmark all", 302}}},
      {"&Colors",
       "menuColors",
       {{"Drop &blue", 401}, {"Drop &green", 402}, {"Drop &red", 403}, {"&Full colors", 404}}},
      {"&Edit", "menuEdit", {{"Copy &position", 711}, {"Copy &game", 712}}},
      {"&View", "menuView", {{"&Board", 811}}},
  };
  for (const Popup& popup : popups) {
    // Looked up by object name, so a wrong title fails the check below instead of hiding the menu
    // from the search.
    const auto* menu = frame.menuBar()->findChild<QMenu*>(QString::fromLatin1(popup.objectName));
    ASSERT_NE(menu, nullptr) << popup.objectName;
    EXPECT_EQ(menu->title(), QString::fromLatin1(popup.text));
    EXPECT_EQ(ItemsOf(*menu), Expected(popup.items)) << popup.objectName;
  }
}

TEST(MenuBar, ZoomAndRefreshAreCommandsOnTheBarItself) {
  MainFrame frame({});
  QStringList bar;
  for (const QAction* action : frame.menuBar()->actions()) {
    // An entry that opens a popup is listed by the popup's name, a command by text and name, so
    // one list fixes the order of both kinds along the bar.
    bar << (action->menu() != nullptr ? action->menu()->objectName()
                                      : action->text() + QLatin1Char('=') + action->objectName());
  }
  EXPECT_EQ(bar, QStringList({"menuFile", "menuSort", "menuMark", "menuColors", "&Zoom!=action501",
                              "&Refresh!=action601", "menuEdit", "menuView"}));
}

TEST(MenuBar, EveryCommandReachesTheLogicByItsIdentifier) {
  MainFrame frame({});
  testing::RecordingEvents events;
  frame.SetEvents(&events);
  const std::vector<std::int16_t> ids = {24330, 24331, 24332, 24333, 24334, 24340, 201, 202,
                                         301,   302,   401,   402,   403,   404,   501, 601};
  for (const std::int16_t id : ids) {
    auto* action = frame.findChild<QAction*>(QStringLiteral("action%1").arg(id));
    ASSERT_NE(action, nullptr) << id;
    // Triggering has the effect of choosing the item, provided that it is enabled. The recorded
    // list must equal ids, so each command arrives once and in this order.
    action->trigger();
  }
  EXPECT_EQ(events.commands, ids);
}

// The platform's standard keys reach the same commands (a platform without
// one for a command leaves it without a key); no other command takes a key.
TEST(MenuBar, OpenSaveExitAndCopyTakeThePlatformsStandardKeys) {
  MainFrame frame({});
  testing::RecordingEvents events;
  frame.SetEvents(&events);
  frame.show();
  frame.activateWindow();
  // Shortcuts of a window take effect only while it is active; without the wait the keys below
  // could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, 5000));
  const struct Case {
    QKeySequence::StandardKey key;
    std::int16_t id;
  } cases[] = {{QKeySequence::Open, 24330},
               {QKeySequence::Save, 24333},
               {QKeySequence::SaveAs, 24334},
               {QKeySequence::Quit, 24340},
               {QKeySequence::Copy, 711}};
  std::vector<std::int16_t> expected;
  int standard = 0;
  for (const Case& c : cases) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(c.key);
    // Skipped commands are left out of both expected and standard, so the checks below hold
    // whichever keys the platform defines.
    if (keys.isEmpty()) continue;
    ++standard;
    QTest::keySequence(&frame, keys.front());
    expected.push_back(c.id);
  }
  // Keeps the test from passing with nearly no keys tried.
  EXPECT_GE(standard, 2) << "every platform has keys for open and save";
  EXPECT_EQ(events.commands, expected);
  int withKeys = 0;
  for (const QAction* action : frame.findChildren<QAction*>()) {
    // Counts over all actions of the frame, so a key on a command outside the table makes the
    // total too high.
    withKeys += action->shortcuts().isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(withKeys, standard);
}

// The logic says, each time a popup opens, which of its commands it offers.
TEST(MenuBar, APopupOffersTheCommandsTheLogicEnablesAsItOpens) {
  MainFrame frame({});
  testing::RecordingEvents events;
  frame.SetEvents(&events);
  frame.show();
  auto* menu = frame.menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
  const auto action = [&frame](int id) {
    return frame.findChild<QAction*>(QStringLiteral("action%1").arg(id));
  };
  // Refused first and offered second: the second round passes only if the logic is asked again,
  // since the item was left disabled by the first.
  for (const bool offered : {false, true}) {
    events.enabled = [offered](std::int16_t id) { return id != 24332 || offered; };
    // popup() returns at once, unlike exec(), so the state set while opening can be read on the
    // next line.
    menu->popup(frame.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(action(24332)->isEnabled(), offered);
    EXPECT_TRUE(action(24330)->isEnabled());
    menu->hide();
  }
}

TEST(MenuBar, ClosingAPopupPaintsTheWindowAgain) {
  MainFrame frame({});
  frame.show();
  // The paint from showing the frame must be over, or it would be mistaken for the one that
  // closing the popup asks for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.Client().PaintPending(); }));
  auto* menu = frame.menuBar()->findChild<QMenu*>(QStringLiteral("menuColors"));
  menu->popup(frame.mapToGlobal(QPoint(0, 0)));
  // Opening alone has asked for no paint, so a request seen after hide() comes from the closing.
  ASSERT_FALSE(frame.Client().PaintPending());
  menu->hide();
  // Read before events are handled again, because the paint event would use up the request.
  EXPECT_TRUE(frame.Client().PaintPending());
}

}  // namespace
}  // namespace zorvex::qt
