#include "ui/load_games.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include "collection/collection_file.h"
#include "collection/reader_notice.h"
#include "gamelist/list_loading.h"
#include "gamelist/selection_loading.h"
#include "program/halt.h"
#include "program/termination.h"
#include "ui/client_area.h"
#include "ui/row_marks.h"

namespace zorvex::ui {

namespace {

// Where the countdown is drawn.
constexpr int kCountdownLeft = 100;
constexpr int kCountdownTop = 100;
// The columns of the sort range share at most this width; the rest of the
// row, up to the right edge, is the excess bars'.
constexpr int kGridWidthMax = 510;
constexpr int kRowWidth = kClientWidth - kMarkWidth;
// Unzoomed, the grid gives each listed game one pixel row.
constexpr int kGridHeight = kMaxListedGames;

// The notice's lines, each after an empty line, followed by the console
// pause.
void ShowNotice(const ReaderNotice& notice) { ShowNoticeWithPause(NoticeLines(notice)); }

// Tenths of the replay still to come, a half going to the even neighbour.
void DrawCountdown(ListWindow& window, int row, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d ",
                static_cast<int>(std::nearbyint(10.0 - 10.0 * row / count)));
  window.DrawText(kCountdownLeft, kCountdownTop, text);
}

void DeriveGridMeasures(ListState& state) {
  state.cellWidth = static_cast<std::int16_t>(kGridWidthMax / state.toPly);
  const int gridWidth = state.cellWidth * state.toPly;
  const int excessPlies = state.maxPlyCount - state.toPly;
  state.excessScale =
      excessPlies > 0 ? static_cast<double>(kRowWidth - gridWidth) / excessPlies : 0.0;
  state.zoomRows =
      static_cast<std::int16_t>(std::min(kGridHeight / state.cellWidth, int{state.count}));
}

// Loads the list as LoadGamesNamed does. Once the reading has ended,
// `stopped` is asked whether it was stopped; false then, and nothing shown.
bool LoadGamesUnless(const std::string& fileName, FileNaming naming, GameList& list,
                     ListWindow& window, const std::function<bool()>& stopped) {
  std::string message;
  const auto countdown = [&window](int row, int count) { DrawCountdown(window, row, count); };
  const bool loaded = LoadList(fileName, list, ShowNotice, countdown, message, naming);
  if (stopped()) return false;
  if (!loaded) EndWithLoadError(window, message);
  RenumberOrderBars(list);
  DeriveGridMeasures(list.state);
  return true;
}

}  // namespace

void EndWithLoadError(ListWindow& window, const std::string& text) {
  window.ShowMessage(text, "Error", MessageButtons::Ok);
  Halt(kExitFailure);
}

void LoadGames(const std::string& fileName, GameList& list, ListWindow& window) {
  LoadGamesNamed(fileName, FileNaming::Path, list, window);
}

void LoadGamesNamed(const std::string& fileName, FileNaming naming, GameList& list,
                    ListWindow& window) {
  LoadGamesUnless(fileName, naming, list, window, [] { return false; });
}

bool LoadGamesUnlessCancelled(const std::string& fileName, GameList& list, Windowing& windowing) {
  return LoadGamesWithProgress(fileName, list, windowing, kProgressDelay);
}

bool LoadGamesWithProgress(const std::string& fileName, GameList& list, Windowing& windowing,
                           std::chrono::milliseconds delay) {
  GameList loaded;
  loaded.state = list.state;
  loaded.weights = std::move(list.weights);
  LoadProgress progress(windowing, "Opening " + std::filesystem::path(fileName).filename().string(),
                        delay);
  // The dialog goes before an error box.
  const bool done = LoadGamesUnless(fileName, FileNaming::Path, loaded, windowing, [&progress] {
    progress.Close();
    return progress.Cancelled();
  });
  if (!done) {
    list.weights = std::move(loaded.weights);
    return false;
  }
  list = std::move(loaded);
  return true;
}

namespace {

int SelectionJobs() { return static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }

// What follows the choice of the games: its notices, then the chosen games
// loaded, or the failure as it says.
bool LoadChosen(bool read, ChosenGames chosen, std::string message, SelectionFailure failure,
                GameList& list, ListWindow& window) {
  const auto fail = [&](const std::string& text) {
    if (failure == SelectionFailure::Ends) EndWithLoadError(window, text);
    window.ShowMessage(text, "Error", MessageButtons::Ok);
    return false;
  };
  if (!read) return fail(message);
  for (const ReaderNotice& notice : chosen.notices) ShowNotice(notice);
  if (chosen.counts.chosen == 0) return fail(std::string(kNoGamesToGet));
  const auto countdown = [&window](int row, int count) { DrawCountdown(window, row, count); };
  if (!LoadChosenList(std::move(chosen), list, countdown, message)) {
    EndWithLoadError(window, message);
  }
  RenumberOrderBars(list);
  DeriveGridMeasures(list.state);
  return true;
}

}  // namespace

bool LoadSelection(const std::string& fileName, FileNaming naming, const Criteria& criteria,
                   SelectionFailure failure, GameList& list, ListWindow& window) {
  ChosenGames chosen;
  std::string message;
  const bool read = ChooseGames(fileName, naming, criteria, SelectionJobs(), chosen, message);
  return LoadChosen(read, std::move(chosen), std::move(message), failure, list, window);
}

bool LoadSelectionWithProgress(const std::string& fileName, const Criteria& criteria,
                               SelectionFailure failure, GameList& list, Windowing& windowing,
                               std::chrono::milliseconds delay) {
  ChosenGames chosen;
  std::string message;
  bool read = false;
  {
    LoadProgress progress(
        windowing, "Choosing from " + std::filesystem::path(fileName).filename().string(), delay);
    // The games are judged on threads of their own, the window's thread
    // showing the progress meanwhile; the dialog goes before an error box.
    progress.Run([&] {
      read = ChooseGames(fileName, FileNaming::Path, criteria, SelectionJobs(), chosen, message,
                         &progress.Counts());
    });
    progress.Close();
    if (progress.Cancelled()) return false;
  }
  return LoadChosen(read, std::move(chosen), std::move(message), failure, list, windowing);
}

}  // namespace zorvex::ui
