// A full paint of the grid into the main window's real backing image: 380
// games of 56 kept positions, each cell a fill of its own, on Qt's offscreen
// platform. Measured twice: the painting routine alone, and the whole paint
// event that runs it and puts the image on the window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <random>

#include "gamelist/same_as_above.h"
#include "ui/grid_geometry.h"
#include "ui/grid_paint_events.h"
#include "ui/grid_painting.h"
#include "ui/main_window_state.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/qt_windowing.h"

namespace zorvex::qt {
namespace {

constexpr int kKept = 56;

// Rows of 30 to 130 plies in random colours with random results.
void FillList(ui::MainWindowState& state) {
  GameList& list = state.list;
  PrepareEntries(list);
  list.state.count = kMaxListedGames;
  std::minstd_rand random(380);
  for (int row = 1; row <= kMaxListedGames; ++row) {
    GameEntry& entry = list.Row(row);
    entry.gameNumber = static_cast<std::int16_t>(row);
    entry.plyCount = static_cast<std::int16_t>(30 + random() % 101);
    entry.keptCount = static_cast<std::uint8_t>(std::min<int>(entry.plyCount, kKept));
    entry.result = static_cast<std::uint8_t>(1 + random() % 3);
    entry.orderBar = static_cast<std::uint8_t>(40 * row / kMaxListedGames);
    AllocatePositionArrays(entry);
    for (int j = 0; j < entry.keptCount; ++j) entry.colours[j] = random() & 0xFFFFFF;
  }
  list.state.maxPlyCount = 130;
  list.state.cellWidth = static_cast<std::int16_t>(510 / kKept);
  list.state.excessScale = (600.0 - list.state.cellWidth * kKept) / (130 - kKept);
  RefreshSameAsAbove(list);
  state.fileOpen = true;
  state.rects = ui::ComputeGridRects(list.state, false);
}

struct Window {
  MainFrame frame{{}};
  QtWindowing windowing{frame};
  ui::MainWindowState state;
  ui::GridPaintEvents painter{state, windowing};

  Window() {
    FillList(state);
    frame.SetEvents(&painter);
  }
};

void BM_PaintGridIntoImage(benchmark::State& bench) {
  Window window;
  for (auto _ : bench) ui::PaintGrid(window.state, window.windowing);
  QCoreApplication::processEvents();
}

void BM_PaintEvent(benchmark::State& bench) {
  Window window;
  window.frame.show();
  QCoreApplication::processEvents();
  ClientView& view = window.frame.Client();
  for (auto _ : bench) {
    view.RequestPaint(false);
    view.repaint();
  }
}

BENCHMARK(BM_PaintGridIntoImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintEvent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvex::qt

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
