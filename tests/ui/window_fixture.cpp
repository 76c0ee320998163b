/*
 * Drives the window under test with a loader that reads no file. Open puts a list in next_ and
 * queues the name for the dialog; the Open command then reaches the loader, which records the name
 * and the cursor and hands the list over with the made-up texts added.
 */
#include "window_fixture.h"

#include <utility>

#include "pgn/game_info.h"
#include "resources/menu_resource.h"

namespace zorvex::testing {

namespace {

std::vector<std::string> MakeTexts() {
  std::vector<std::string> texts;
  for (int n = 1; n <= kMaxListedGames; ++n) {
    const std::string number = std::to_string(n);
    texts.push_back("[Event \"Club\"]\r[Site \"Town\"]\r[Date \"2001.02.03\"]\r[White \"White " +
                    number + "\"]\r[Black \"Black " + number +
                    "\"]\r[Result \"1-0\"]\r1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 1-0");
  }
  return texts;
}

}  // namespace

WindowTest::WindowTest()
    : window(windowing, [this](const std::string& name, GameList& list, ui::Windowing&) {
        loadedNames.push_back(name);
        cursorsWhileLoading.push_back(windowing.CurrentCursor());
        // This leaves next_ moved-from, so each load needs a fresh Open.
        list = std::move(next_);
        // The texts the window shows in its information box.
        for (std::int16_t n = 1; n <= kMaxListedGames; ++n) list.games.Add({TextOf(n)});
        return true;
      }) {}

void WindowTest::Open(GameList list, const std::string& name) {
  next_ = std::move(list);
  windowing.openAnswers.push_back(name);
  window.Command(resources::command::kOpen);
}

std::string_view WindowTest::TextOf(std::int16_t gameNumber) {
  // The static vector lives until the program ends, so the views stay valid. Game n is at index n
  // - 1; a number outside the list makes at() throw.
  static const std::vector<std::string> texts = MakeTexts();
  return texts.at(static_cast<std::size_t>(gameNumber - 1));
}

std::string WindowTest::InfoFor(int row, std::int16_t ply) const {
  // Sorting moves games to other rows, so the row is first turned into its game number.
  const std::int16_t game = State().list.Row(row).gameNumber;
  return GameInfoText(TextOf(game), game, ply);
}

std::vector<FakeWindowing::Text> WindowTest::WrappedTexts() const {
  std::vector<FakeWindowing::Text> wrapped;
  for (const FakeWindowing::Text& text : windowing.texts) {
    if (text.wrapped) wrapped.push_back(text);
  }
  return wrapped;
}

}  // namespace zorvex::testing
