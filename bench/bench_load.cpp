// Loading a large real collection into the game list: read and split the file,
// replay and classify the first 380 games over the start-up range (plies 1 to
// 56), exactly as File > Open does before the sort.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "errors/console.h"
#include "gamelist/load_games.h"
#include "gamelist/sort_rows.h"
#include "gamelist/same_as_above.h"
#include "pgn/game_table.h"
#include "ui/windowing.h"

namespace {

using namespace zorvex;

const std::string kCollection = ZORVEX_SAMPLES_DIR "/pgnmentor-carlsen-kasparov-tal.pgn";

// Answers every console pause with Enter and shows nothing.
class SilentConsole final : public TextConsole {
 public:
  SilentConsole() : previous_(SetConsole(this)) {}
  ~SilentConsole() override { SetConsole(previous_); }
  void Write(std::string_view) override {}
  void WriteLineBreak() override {}
  std::string ReadLine(std::size_t) override { return {}; }
  void Close() override {}

 private:
  TextConsole* previous_;
};

class NullContext final : public ui::DrawingContext {
 public:
  void FillRect(const ui::Rect&, ui::Rgb) override {}
  void DrawText(int, int, std::string_view) override {}
  void DrawWrappedText(const ui::Rect&, std::string_view) override {}
};

class NullWindowing final : public ui::Windowing {
 public:
  std::unique_ptr<ui::DrawingContext> ClientContext() override {
    return std::make_unique<NullContext>();
  }
  void RequestRepaint(bool) override {}
  ui::Cursor SetCursor(ui::Cursor) override { return ui::Cursor::Arrow; }
  ui::MessageAnswer ShowMessage(std::string_view, std::string_view, ui::MessageButtons) override {
    return ui::MessageAnswer::Ok;
  }
  bool RunOpenDialog(std::string&) override { return false; }
  bool RunSaveDialog(std::string&) override { return false; }
  std::int16_t RunDialog(const ui::DialogTemplate&, ui::DialogHandler&) override {
    return ui::kIdCancel;
  }
  bool LeftButtonWaiting() override { return false; }
  void CloseMainWindow() override {}
};

void BM_LoadGames(benchmark::State& state) {
  SilentConsole console;
  NullWindowing window;
  GameList list;
  for (auto _ : state) {
    LoadGames(kCollection, list, window);
    benchmark::DoNotOptimize(list.Row(1).colours.get());
  }
  state.counters["games"] = list.state.count;
  FreeGameTable();
}
BENCHMARK(BM_LoadGames)->Unit(benchmark::kMillisecond);

// The load followed by the sort and shared-position marks of File > Open.
void BM_OpenFileCore(benchmark::State& state) {
  SilentConsole console;
  NullWindowing window;
  GameList list;
  for (auto _ : state) {
    LoadGames(kCollection, list, window);
    SortList(list, ChannelMode{});
    RefreshSameAsAbove(list);
  }
  FreeGameTable();
}
BENCHMARK(BM_OpenFileCore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
