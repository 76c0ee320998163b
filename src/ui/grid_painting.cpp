/*
 * Paints the list's rows, the margin and the area below as filled rectangles, from a layout
 * computed anew on each call. PaintGrid works from the background to the details, since later
 * fills cover earlier ones, and ends with PaintMargin. Both share state.painting and state.dc, and
 * the context is given back before PaintGrid asks about the mouse button or draws through another
 * context.
 */
#include "ui/grid_painting.h"

#include <cmath>

#include "ui/cell_colours.h"
#include "ui/count_line.h"
#include "ui/grid_geometry.h"

namespace zorvex::ui {

namespace {

// With toPly 40 and an excessScale of 2.5, a game of 60 plies gets 50 pixels. A game no longer
// than toPly gets zero or less, which FillCell does not draw.
int ExcessBarWidth(const GameEntry& entry, const ListState& list) {
  // Half to even, as the load rounds.
  return static_cast<int>(std::nearbyint((entry.plyCount - list.toPly) * list.excessScale));
}

void PaintRow(DrawingContext& dc, const MainWindowState& state, const GridLayout& layout,
              const GameEntry& entry, int y) {
  // A row of no kept position and no result continues in grey.
  Rgb last = kRgbGrey;
  for (int j = 1; j <= entry.keptCount; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    last = CellColour(entry.colours[k], entry.sameAsAbove[k] == 1, state.highlightShared,
                      state.filters);
    FillCell(dc, layout.Cell(j, y), last);
  }
  // Here last is the colour of the final kept cell, or still grey when the row has none.
  const Rgb filler = ResultColour(entry.result, last);
  if (entry.keptCount < layout.toPly) {
    // One rectangle covers the rest of the sort range: after 30 kept plies of 10 pixels it starts
    // at 40 + 300 = 340.
    const Rect first = layout.Cell(entry.keptCount + 1, y);
    FillCell(dc, {first.left, y, layout.gridRight, first.bottom}, filler);
  } else {
    const int width = ExcessBarWidth(entry, state.list.state);
    FillCell(dc, {layout.gridRight, y, layout.gridRight + width, y + layout.rowHeight}, filler);
  }
}

void PaintMarkColumn(DrawingContext& dc, const MainWindowState& state, const GridLayout& layout) {
  FillCell(dc, {0, 0, kMarkWidth, layout.height}, kRgbWhite);
  for (int row = layout.firstRow; row <= layout.lastRow; ++row) {
    const GameEntry& entry = state.list.Row(row);
    const int y = layout.RowTop(row);
    // The bar grows leftwards from the grid's edge: an orderBar of 12 covers x from 28 to 40.
    const Rect bar{kMarkWidth - entry.orderBar, y, kMarkWidth, y + layout.rowHeight};
    if (entry.marked) {
      // A marked row turns red over its full width first, so the white bar must come second.
      FillCell(dc, {0, y, kMarkWidth, bar.bottom}, kRgbRed);
      FillCell(dc, bar, kRgbWhite);
    } else {
      FillCell(dc, bar, kRgbBlack);
    }
  }
}

// Black's plies black, the first ply of the sort range red; White's other
// plies keep the white of the area below.
void PaintRuler(DrawingContext& dc, const ListState& list, const GridLayout& layout) {
  for (int j = 1; j <= layout.toPly; ++j) {
    if (j % 2 != 0 && j != list.fromPly) continue;
    const Rect cell = layout.Cell(j, layout.height);
    FillCell(dc, {cell.left, cell.top, cell.right, cell.top + kRulerHeight},
             j == list.fromPly ? kRgbRed : kRgbBlack);
  }
}

}  // namespace

void PaintGrid(MainWindowState& state, Windowing& windowing) {
  state.painting = true;
  const GridLayout layout = LayoutOf(state.list.state, state.zoomed);
  // The grey goes down before the rows, whose excess bars are drawn over it.
  FillBox(windowing, layout.gridRight, 0, kClientWidth - layout.gridRight, layout.height, kRgbGrey);
  for (int row = layout.firstRow; row <= layout.lastRow; ++row) {
    state.dc = windowing.ClientContext();
    PaintRow(*state.dc, state, layout, state.list.Row(row), layout.RowTop(row));
    state.dc.reset();
    // Leaving here skips the area below, the count line and the margin.
    if (windowing.LeftButtonWaiting()) return;
  }
  // This area comes from state.rects, not from the layout above, so state.rects must already match
  // the current zoom, as ZoomInAt sees to.
  const Rect& below = state.rects.belowRect;
  FillBox(windowing, below.left, below.top, below.Width(), below.Height(), kRgbWhite);
  // The line and the ruler lie in the area just filled with white, so both must be drawn after it.
  DrawCountLine(state.list, windowing);
  state.painting = false;
  PaintMargin(state, windowing);
}

void PaintMargin(MainWindowState& state, Windowing& windowing) {
  state.painting = true;
  const GridLayout layout = LayoutOf(state.list.state, state.zoomed);
  state.dc = windowing.ClientContext();
  PaintMarkColumn(*state.dc, state, layout);
  PaintRuler(*state.dc, state.list.state, layout);
  state.dc.reset();
  state.painting = false;
}

void FillBox(Windowing& windowing, int x, int y, int width, int height, Rgb colour) {
  // An empty box returns before a context is asked for.
  if (width < 1 || height < 1) return;
  windowing.ClientContext()->FillRect({x, y, x + width, y + height}, colour);
}

void FillCell(DrawingContext& dc, const Rect& rect, Rgb colour) {
  if (rect.Width() < 1 || rect.Height() < 1) return;
  dc.FillRect(rect, colour);
}

}  // namespace zorvex::ui
