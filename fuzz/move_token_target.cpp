/*
 * Plays the lines of the input as move tokens on one position and checks it after each. PlayToken
 * copies the comparable state first, so a refused token can be shown to have changed nothing,
 * while a played one must add one ply, keep the position's invariants and leave the mover's king
 * unattacked. The position carries over from token to token.
 */
#include <cstring>
#include <string>
#include <string_view>

#include "chess/position.h"
#include "fuzz/fuzz_targets.h"
#include "movetext/move_token.h"
#include "program/error_report.h"

namespace zorvex::fuzz {

namespace {

// Enough tokens to run the position past the end of its move history.
constexpr int kMaxTokens = 600;

// What a token that cannot be played must leave as it was.
struct PlayedState {
  explicit PlayedState(const Position& pos)
      : board(pos.board), castlingFlags(pos.castlingFlags), plyCount(pos.plyCount) {}

  bool operator==(const PlayedState& other) const {
    return std::memcmp(board.data(), other.board.data(), sizeof board) == 0 &&
           std::memcmp(castlingFlags.data(), other.castlingFlags.data(), sizeof castlingFlags) ==
               0 &&
           plyCount == other.plyCount;
  }

  std::array<BoardSquare, 64> board;
  std::array<CastlingFlags, 2> castlingFlags;
  std::int16_t plyCount;
};

void PlayToken(Position& pos, std::string_view token) {
  const PlayedState before(pos);
  if (!ApplyMoveToken(pos, token)) {
    if (!(PlayedState(pos) == before)) Fault("a token that was not played changed the position");
    return;
  }
  if (pos.plyCount != before.plyCount + 1) Fault("a played token did not make one move");
  if (const char* broken = pos.BrokenInvariant())
    Fault(std::string("after a played token: ") + broken);
  // The turn has passed by now, so the opponent of the side to move is the one who just moved.
  if (pos.IsKingAttacked(false, Opponent(pos.SideToMove()))) {
    Fault("a played token left the mover's king attacked");
  }
}

}  // namespace

void MoveTokenTarget(Input data) {
  TargetScope scope;
  scope.RunUntilHalt([&] {
    ErrorReport reporter;
    ErrorReporter = &reporter;
    // Declared after the reporter and so destroyed before it: the global pointer is null again
    // before the object it points to is gone.
    struct ClearReporter {
      ~ClearReporter() { ErrorReporter = nullptr; }
    } clearReporter;
    Position pos;
    pos.Initialize();
    const std::string_view tokens(reinterpret_cast<const char*>(data.data()), data.size());
    std::size_t start = 0;
    // The <= lets an empty last token through: "e4\n" gives "e4" and then "", and an empty input
    // gives one empty token.
    for (int count = 0; count < kMaxTokens && start <= tokens.size(); ++count) {
      const std::size_t end = std::min(tokens.find('\n', start), tokens.size());
      PlayToken(pos, tokens.substr(start, end - start));
      start = end + 1;
    }
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::MoveTokenTarget)
