// Colours and keys of one long game: 255 positions, as at load time.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "chess/board_snapshot.h"
#include "colours/position_colour.h"
#include "colours/position_key.h"

namespace zorvex {
namespace {

// Times two steps: turning one prepared game into a colour and a key per position, and filling the
// weight table the keys are computed from. The game and its table are made before the first timed
// loop, which therefore holds only the colour and key work. The generator's fixed seed gives the
// same game on every run.
constexpr int kPositions = 255;

BoardSnapshot InitialPlacement() {
  // Kinds from file a to h: 4 rook, 2 knight, 3 bishop, 5 queen, 6 king.
  static constexpr std::uint8_t kBackRank[] = {4, 2, 3, 5, 6, 3, 2, 4};
  BoardSnapshot s;
  for (int file = 1; file <= 8; ++file) {
    const auto put = [&](int rank, std::uint8_t kind, std::uint8_t colour) {
      s.bytes[BoardSnapshot::Index(file, rank, 0)] = kind;
      s.bytes[BoardSnapshot::Index(file, rank, 1)] = colour;
    };
    put(1, kBackRank[file - 1], 1);
    put(2, 1, 1);
    put(7, 1, 2);
    put(8, kBackRank[file - 1], 2);
  }
  return s;
}

// Positions of a game of random piece moves (captures included, kings never
// taken), so that material and placement change as in a real game.
std::vector<BoardSnapshot> RandomGame() {
  std::mt19937 rng(7);
  std::vector<BoardSnapshot> game;
  BoardSnapshot s = InitialPlacement();
  std::uint8_t side = 1;
  while (game.size() < kPositions) {
    const std::size_t from = 3 * (rng() % 64);
    const std::size_t to = 3 * (rng() % 64);
    // A refused draw leaves the side to move unchanged. Drawing the same square twice is refused
    // too, since its colour equals side; otherwise the piece would erase itself below.
    if (s.bytes[from + 1] != side || s.bytes[to + 1] == side || s.bytes[to] == 6) continue;
    s.bytes[to] = s.bytes[from];
    s.bytes[to + 1] = side;
    s.bytes[from] = 0;
    s.bytes[from + 1] = 0;
    // Stored after the move, so the initial placement itself is not among the positions.
    game.push_back(s);
    side = side == 1 ? 2 : 1;
  }
  return game;
}

void BM_ColoursAndKeysOfOneGame(benchmark::State& state) {
  const std::vector<BoardSnapshot> game = RandomGame();
  KeyWeights weights;
  FillKeyWeights(weights);
  std::array<PositionColour, kPositions> colours{};
  std::array<std::int32_t, kPositions> keys{};
  for (auto _ : state) {
    ComputePositionColours(kPositions, game.data(), colours.data());
    for (std::size_t j = 0; j < kPositions; ++j) keys[j] = PositionKey(weights, game[j]);
    benchmark::DoNotOptimize(colours.data());
    benchmark::DoNotOptimize(keys.data());
    // Makes the stores into both arrays count as observed, so the compiler cannot drop them.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPositions);
}

void BM_FillKeyWeights(benchmark::State& state) {
  KeyWeights weights;
  for (auto _ : state) {
    FillKeyWeights(weights);
    benchmark::DoNotOptimize(weights.weights.data());
  }
}

BENCHMARK(BM_ColoursAndKeysOfOneGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillKeyWeights)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvex

BENCHMARK_MAIN();
