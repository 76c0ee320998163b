#pragma once
// The fuzz targets. Each takes arbitrary bytes, ends normally or through a
// halt of the program (both expected), and reports through Fault whatever it
// finds broken. A crash, a sanitizer report, a leak or a hang is a fault too.

#include <array>
#include <string_view>

#include "fuzz/fuzz_support.h"

namespace zorvex::fuzz {

// The bytes as a game file, through the reader; the stored games are checked
// for the stored form and written back, and the written file must read back
// to the same games.
void ReaderTarget(Input data);
// The bytes as a game file; every stored game is replayed to 255 plies.
void ReplayTarget(Input data);
// The bytes as move tokens, one per line, played one after another on one
// position from the start; a token that cannot be played leaves the position
// as it was.
void MoveTokenTarget(Input data);
// The bytes as a game file; the description of every stored game is built
// for every ply from -1 to two past its length.
void GameInfoTarget(Input data);
// The bytes as a game file, loaded into one game list three times in a row
// with different ranges.
void LoadGamesTarget(Input data);
// The bytes as a game file, checked as a whole collection: with the window's
// limits it must agree with the replay of the stored games, read in chunks
// on several threads (for a quarter of the inputs while fuzzing) with its
// reading game by game on one, and its cleaned copy must read back as the
// kept games, every one replaying.
void CollectionTarget(Input data);
// The bytes as a game file that may be compressed or zipped, read through
// the decoder; one it does not take for compressed must read as it is.
void DecoderTarget(Input data);

struct NamedTarget {
  std::string_view name;
  void (*run)(Input data);
};

// The targets by the names of their programs (fuzz_<name>) and fixture folders.
inline constexpr std::array<NamedTarget, 7> kTargets = {{
    {"reader", ReaderTarget},
    {"replay", ReplayTarget},
    {"move_token", MoveTokenTarget},
    {"game_info", GameInfoTarget},
    {"load_games", LoadGamesTarget},
    {"collection", CollectionTarget},
    {"decoder", DecoderTarget},
}};

}  // namespace zorvex::fuzz

// The libFuzzer entry of a target's program; nothing in other builds.
#ifdef ZORVEX_LIBFUZZER
#define ZORVEX_FUZZ_ENTRY(target)                                                     \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    target(zorvex::fuzz::Input(data, size));                                          \
    return 0;                                                                         \
  }
#else
#define ZORVEX_FUZZ_ENTRY(target)
#endif
