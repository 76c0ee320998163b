#pragma once
// A fixture for tests of the whole program started on a file to open without
// its comments and variations. The system's temporary folder is a scratch
// folder of the test while it runs, so the program's private folder in it can
// be watched; the game table is freed after each test.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtTest/QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "support/qt/running_program_fixture.h"
#include "support/scratch_folder.h"

namespace zorvex::testing {

class CleanStartTest : public RunningProgramTest {
 protected:
  CleanStartTest()
      : hadTemporary_(qEnvironmentVariableIsSet("TMPDIR")), previous_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QByteArray::fromStdString(temporary_.Folder()));
  }
  ~CleanStartTest() override {
    if (hadTemporary_) {
      qputenv("TMPDIR", previous_);
    } else {
      qunsetenv("TMPDIR");
    }
  }

  bool ConsoleReading() {
    const qt::ConsoleWindow* window = app_.Console().Window();
    return window != nullptr && window->TakingLine();
  }
  bool ConsoleMarkedInactive() {
    const qt::ConsoleWindow* window = app_.Console().Window();
    return window != nullptr && window->isVisible() &&
           window->windowTitle().endsWith(QLatin1String("[inactive]"));
  }
  // Answers the next read of the console with keys and Enter; what the
  // console showed then goes to shown.
  void AnswerPause(const QString& keys, QString* shown = nullptr) {
    script_.When([this] { return ConsoleReading(); },
                 [this, keys, shown] {
                   qt::ConsoleWindow* window = app_.Console().Window();
                   if (shown != nullptr) *shown = window->toPlainText();
                   QTest::keyClicks(window, keys);
                   QTest::keyClick(window, Qt::Key_Return);
                 });
  }

  // This many games are listed and drawn.
  bool Listed(int count) {
    return app_.Window().State().list.state.count == count && !app_.Frame().Client().PaintPending();
  }
  // The Event tags of the stored games, in file order.
  std::vector<std::string> GameEvents() {
    std::vector<std::string> events;
    const GameStore& games = app_.Window().State().list.games;
    for (std::int64_t n = 1; n <= games.Count(); ++n) {
      const std::string text(games.Game(n).text);
      const std::size_t start = text.find("[Event \"") + 8;
      events.push_back(text.substr(start, text.find('"', start) - start));
    }
    return events;
  }

  // What the temporary folder holds, relative to it, a folder before what
  // it holds.
  std::vector<std::string> PrivateFiles() const {
    std::vector<std::string> names;
    const std::filesystem::path root(temporary_.Folder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      names.push_back(entry.path().lexically_relative(root).string());
    }
    return names;
  }

  ScratchFolder temporary_;
  ScratchFolder scratch_;

 private:
  bool hadTemporary_;
  QByteArray previous_;
};

}  // namespace zorvex::testing
