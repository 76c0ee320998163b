// Reading and making the moves of the large real collection (its first 4000
// games, at most 255 plies each): only the move reading is timed, the games
// are cut into tokens beforehand. Plies per second on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "bench_samples.h"
#include "chess/position.h"
#include "movetext/move_token.h"

namespace zorvex {
namespace {

constexpr std::size_t kGames = 4000;
constexpr std::size_t kPlyLimit = 255;

bool IsResult(const std::string& w) {
  return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*";
}

// Each game's move tokens: tag lines skipped, move numbers dropped ("12." and
// the number of "12.Nf3"), a game ends with its result word.
std::vector<std::vector<std::string>> ReadGames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::vector<std::string>> games(1);
  std::string word;
  bool tag = false;
  bool lineStart = true;
  const auto endWord = [&] {
    if (word.empty()) return;
    std::size_t skip = 0;
    while (skip < word.size() && std::isdigit(static_cast<unsigned char>(word[skip]))) ++skip;
    std::size_t dots = skip;
    while (dots < word.size() && word[dots] == '.') ++dots;
    if (IsResult(word)) {
      games.emplace_back();
    } else if (skip == 0 || (dots == skip && skip < word.size())) {
      games.back().push_back(word);
    } else if (dots < word.size()) {
      games.back().push_back(word.substr(dots));
    }
    word.clear();
  };
  for (char c; in.get(c) && games.size() <= kGames;) {
    if (c == '\n' || c == '\r') {
      endWord();
      tag = false;
      lineStart = true;
      continue;
    }
    if (lineStart && c == '[') tag = true;
    lineStart = false;
    if (tag) continue;
    if (c == ' ' || c == '\t') {
      endWord();
    } else {
      word += c;
    }
  }
  games.resize(std::min(games.size(), kGames));
  for (auto& game : games) game.resize(std::min(game.size(), kPlyLimit));
  return games;
}

void BM_ApplyMoveTokenOverRealGames(benchmark::State& state) {
  const auto games = ReadGames(bench::SampleFile(bench::kLargeCollection));
  Position pos;
  pos.Initialize();
  std::int64_t plies = 0;
  for (auto _ : state) {
    for (const auto& game : games) {
      pos.Reset();
      for (const std::string& token : game) {
        if (!ApplyMoveToken(pos, token)) {
          state.SkipWithError(("cannot play " + token).c_str());
          return;
        }
      }
      plies += pos.plyCount;
    }
  }
  state.SetItemsProcessed(plies);
  state.counters["plies_per_second"] =
      benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ApplyMoveTokenOverRealGames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvex

BENCHMARK_MAIN();
