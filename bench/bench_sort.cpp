// Sorting a full list: 380 games of 56 kept positions that share openings.
//
// The games are walks down a synthetic opening tree. Each game follows one of
// eight openings, fixed for its first 10 to 20 plies; for ten plies more it
// mostly keeps to the main branches, then it goes its own way. A few games
// repeat another outright. Neighbouring rows thus share long prefixes and the
// comparisons run deep, as in a collection of games from a few openings.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gamelist/channel_mode.h"
#include "gamelist/game_list.h"
#include "gamelist/same_as_above.h"
#include "gamelist/sort_rows.h"

namespace zorvex {
namespace {

constexpr int kKept = 56;

std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

// Material falls as the game goes on; green is the placement fingerprint;
// red a small imbalance.
PositionColour ColourOfNode(std::uint32_t node, int ply) {
  const std::uint32_t blue = ply < 12 ? 127 : static_cast<std::uint32_t>(127 - ply) & 0x7F;
  return blue << 16 | (node & 0xFF) << 8 | (node >> 8 & 0x0F) * 4;
}

constexpr int kOpenings = 8;

int Branch(std::mt19937& rng, int ply, int openingPlies) {
  if (ply <= openingPlies) return 0;
  if (ply > openingPlies + 10) return static_cast<int>(rng() % 30);
  std::geometric_distribution<int> mostlyMain(0.75);
  const int choice = mostlyMain(rng);
  return choice > 3 ? 3 : choice;
}

GameList SharedOpeningsList() {
  GameList list;
  PrepareEntries(list);
  list.state.count = kMaxListedGames;
  std::mt19937 rng(20240601);
  for (int row = 1; row <= kMaxListedGames; ++row) {
    GameEntry& entry = list.Row(row);
    entry.gameNumber = static_cast<std::int16_t>(row);
    entry.keptCount = kKept;
    entry.plyCount = static_cast<std::int16_t>(kKept + rng() % 60);
    AllocatePositionArrays(entry);
    const bool repeat = row > 1 && rng() % 20 == 0;
    const GameEntry& earlier = list.Row(1 + static_cast<int>(rng() % static_cast<unsigned>(row)));
    // Lower-numbered openings are the popular ones.
    const int opening = static_cast<int>(rng() % kOpenings * (rng() % kOpenings) / kOpenings);
    const int openingPlies = 10 + 10 * opening / (kOpenings - 1);
    std::uint32_t node = static_cast<std::uint32_t>(opening) + 1;
    for (int ply = 1; ply <= kKept; ++ply) {
      node = Mix(node * 31u + static_cast<std::uint32_t>(Branch(rng, ply, openingPlies)) + 1u);
      const std::size_t at = static_cast<std::size_t>(ply - 1);
      entry.colours[at] = repeat ? earlier.colours[at] : ColourOfNode(node, ply);
      entry.keys[at] = repeat ? earlier.keys[at] : static_cast<std::int32_t>(node & 0x7FFFFFFF);
    }
  }
  return list;
}

// Puts the rows back in file order.
void RestoreFileOrder(GameList& list, std::vector<GameEntry>& scratch) {
  for (int row = 1; row <= list.state.count; ++row) {
    GameEntry& entry = list.Row(row);
    scratch[static_cast<std::size_t>(entry.gameNumber - 1)] = std::move(entry);
  }
  for (int row = 1; row <= list.state.count; ++row) {
    list.Row(row) = std::move(scratch[static_cast<std::size_t>(row - 1)]);
  }
}

void RunSort(benchmark::State& state, bool sortBack, std::int16_t fromPly, ChannelMode mode) {
  GameList list = SharedOpeningsList();
  list.state.sortBack = sortBack;
  list.state.fromPly = fromPly;
  std::vector<GameEntry> scratch(static_cast<std::size_t>(kMaxListedGames));
  for (auto _ : state) {
    state.PauseTiming();
    RestoreFileOrder(list, scratch);
    state.ResumeTiming();
    SortList(list, mode);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMaxListedGames);
}

void BM_SortForwardFromPly1(benchmark::State& state) { RunSort(state, false, 1, {}); }
void BM_SortBackwardFromPly56(benchmark::State& state) { RunSort(state, true, 56, {}); }
void BM_SortForwardBlueOnly(benchmark::State& state) {
  RunSort(state, false, 1, ComputeChannelMode(false, false, true, true));
}

void BM_RefreshSameAsAbove(benchmark::State& state) {
  GameList list = SharedOpeningsList();
  SortList(list, {});
  for (auto _ : state) {
    RefreshSameAsAbove(list);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_SortForwardFromPly1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortBackwardFromPly56)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortForwardBlueOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshSameAsAbove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvex

BENCHMARK_MAIN();
