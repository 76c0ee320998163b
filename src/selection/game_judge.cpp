#include "selection/game_judge.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "chess/position.h"
#include "movetext/move_token.h"
#include "pgn/move_tokens.h"
#include "pgn/replay.h"
#include "selection/criterion_values.h"
#include "selection/game_tags.h"
#include "selection/positions_fingerprint.h"

namespace zorvex {

namespace {

bool AnyContains(const std::vector<std::string>& parts, std::string_view value) {
  return std::any_of(parts.begin(), parts.end(),
                     [value](const std::string& part) { return ContainsFolded(value, part); });
}

bool AnyPlyRange(const std::vector<PlyRange>& ranges, std::int32_t plies) {
  return std::any_of(ranges.begin(), ranges.end(), [plies](const PlyRange& range) {
    return plies >= range.min && (range.max < 0 || plies <= range.max);
  });
}

// The plies to split of each game: every ply when a criterion may look at
// any of them, otherwise as many as decide the longest line of moves and
// every ply range (one more than its upper end shows a game beyond it).
std::int16_t SplitLimit(const Criteria& criteria) {
  if (!criteria.positions.empty() || criteria.unique) return kEveryPly;
  std::size_t needed = 1;
  for (const MoveLine& line : criteria.moves) needed = std::max(needed, line.positions.size());
  for (const PlyRange& range : criteria.plies) {
    const std::int32_t decisive = range.max >= 0 ? range.max + 1 : range.min;
    needed = std::max(needed, static_cast<std::size_t>(decisive));
  }
  return static_cast<std::int16_t>(std::min<std::size_t>(needed, kEveryPly));
}

// Whether a position can never be reached from the board: it needs a piece
// that has been taken or a pawn back on a home square it has left.
bool OutOfReach(const TargetPosition& target, const Position& position) {
  for (const std::uint8_t index : target.homePawns) {
    const Colour colour = index < 32 ? kWhite : kBlack;
    if (!position.board[index].Holds(kPawn, colour)) return true;
  }
  std::array<std::int16_t, 2> pieces{};
  std::array<std::int16_t, 2> pawns{};
  for (const BoardSquare& square : position.board) {
    if (!square.HoldsPiece()) continue;
    const std::size_t side = square.colour == kWhite ? 0 : 1;
    ++pieces[side];
    if (square.piece == kPawn) ++pawns[side];
  }
  for (std::size_t side = 0; side < 2; ++side) {
    if (pieces[side] < target.pieces[side] || pawns[side] < target.pawns[side]) return true;
  }
  return false;
}

}  // namespace

// The replay of judging: the replay of pgn/replay.h, ply by ply, stopped as
// soon as the game's positions have decided every criterion on them.
class GameJudge::Replay {
 public:
  explicit Replay(const Criteria& criteria)
      : criteria_(criteria),
        work_(std::make_unique<ReplayWorkArea>()),
        splitLimit_(SplitLimit(criteria)),
        linesOpen_(criteria.moves.size()),
        targetsOpen_(criteria.positions.size()),
        rangesOpen_(criteria.plies.size()) {
    position_.Initialize();
  }

  // Whether the game's replay meets the criteria on positions and plies;
  // with --unique, fingerprint is that of its replayed positions.
  bool Meets(const GameView& game, std::uint64_t& fingerprint);

 private:
  enum class Verdict { Open, Met, Failed };

  // Notes a criterion met; false when it failed.
  static bool Settle(Verdict verdict, bool& met) {
    met = verdict == Verdict::Met;
    return verdict != Verdict::Failed;
  }

  // The criterion of --moves after the ply, its board in board_.
  Verdict FollowLines(std::int16_t ply);
  // The criterion of --position on the position, its board in board_.
  Verdict LookForTargets();
  // The criterion of --plies once the game has replayed the ply.
  Verdict CountPlies(std::int16_t ply);

  const Criteria& criteria_;
  Position position_;
  std::unique_ptr<ReplayWorkArea> work_;
  const std::int16_t splitLimit_;
  BoardSnapshot board_;
  // For the game being judged: which values of each criterion may still be
  // met.
  std::vector<bool> linesOpen_;
  std::vector<bool> targetsOpen_;
  std::vector<bool> rangesOpen_;
};

bool GameJudge::Replay::Meets(const GameView& game, std::uint64_t& fingerprint) {
  const bool unique = criteria_.unique;
  bool linesMet = criteria_.moves.empty();
  bool targetsMet = criteria_.positions.empty();
  bool pliesMet = criteria_.plies.empty();
  std::fill(linesOpen_.begin(), linesOpen_.end(), true);
  std::fill(targetsOpen_.begin(), targetsOpen_.end(), true);
  std::fill(rangesOpen_.begin(), rangesOpen_.end(), true);
  PositionsFingerprint print;

  // A game that cannot start (a FEN refused, another variant) has no
  // positions.
  GameStart start;
  std::string message;
  StartFailure failure = StartFailure::None;
  const bool started = SetUpGameStart(position_, game.text, start, message, failure);
  if (!targetsMet && started) {
    position_.CopyBoard(true, board_);
    if (!Settle(LookForTargets(), targetsMet)) return false;
  }
  if (linesMet && targetsMet && pliesMet && !unique) return true;

  const std::int16_t tokens = started ? SplitMoveText(splitLimit_, game.text, game.moveOneOffset,
                                                      game.moveTextLength, *work_, start.side)
                                      : std::int16_t{0};
  std::int16_t played = 0;
  for (std::int16_t ply = 1; ply <= tokens; ++ply) {
    if (!ApplyMoveToken(position_, work_->moveTokens[static_cast<std::size_t>(ply)].View())) break;
    played = ply;
    if (unique || !linesMet || !targetsMet) position_.CopyBoard(true, board_);
    if (unique) print.Add(board_);
    if (!linesMet && !Settle(FollowLines(ply), linesMet)) return false;
    if (!targetsMet && !Settle(LookForTargets(), targetsMet)) return false;
    if (!pliesMet && !Settle(CountPlies(ply), pliesMet)) return false;
    if (linesMet && targetsMet && pliesMet && !unique) return true;
  }
  if (!linesMet || !targetsMet) return false;
  if (!pliesMet && !AnyPlyRange(criteria_.plies, played)) return false;
  if (unique) fingerprint = print.Value();
  return true;
}

GameJudge::Replay::Verdict GameJudge::Replay::FollowLines(std::int16_t ply) {
  const auto index = static_cast<std::size_t>(ply - 1);
  bool open = false;
  for (std::size_t k = 0; k < criteria_.moves.size(); ++k) {
    if (!linesOpen_[k]) continue;
    const std::vector<BoardSnapshot>& line = criteria_.moves[k].positions;
    if (line[index].bytes != board_.bytes) {
      linesOpen_[k] = false;
    } else if (index + 1 == line.size()) {
      return Verdict::Met;
    } else {
      open = true;
    }
  }
  return open ? Verdict::Open : Verdict::Failed;
}

GameJudge::Replay::Verdict GameJudge::Replay::LookForTargets() {
  const Colour side = position_.SideToMove();
  bool open = false;
  for (std::size_t k = 0; k < criteria_.positions.size(); ++k) {
    if (!targetsOpen_[k]) continue;
    const TargetPosition& target = criteria_.positions[k];
    if (target.side == side && target.board.bytes == board_.bytes) return Verdict::Met;
    if (OutOfReach(target, position_)) {
      targetsOpen_[k] = false;
    } else {
      open = true;
    }
  }
  return open ? Verdict::Open : Verdict::Failed;
}

GameJudge::Replay::Verdict GameJudge::Replay::CountPlies(std::int16_t ply) {
  bool open = false;
  for (std::size_t k = 0; k < criteria_.plies.size(); ++k) {
    if (!rangesOpen_[k]) continue;
    const PlyRange& range = criteria_.plies[k];
    if (range.max < 0 && ply >= range.min) return Verdict::Met;
    if (range.max >= 0 && ply > range.max) {
      rangesOpen_[k] = false;
    } else {
      open = true;
    }
  }
  return open ? Verdict::Open : Verdict::Failed;
}

GameJudge::GameJudge(const Criteria& criteria) : criteria_(criteria) {
  if (criteria.Replays()) replay_ = std::make_unique<Replay>(criteria);
}

GameJudge::~GameJudge() = default;

bool GameJudge::MeetsTags(const GameView& game) const {
  const Criteria& c = criteria_;
  if (!c.results.empty() &&
      std::find(c.results.begin(), c.results.end(), game.result) == c.results.end()) {
    return false;
  }
  if (!c.LooksAtTags()) return true;
  bool player = c.players.empty();
  bool white = c.whites.empty();
  bool black = c.blacks.empty();
  bool tag = c.tags.empty();
  bool dateSeen = false, ecoSeen = false, whiteEloSeen = false, blackEloSeen = false;
  DateParts date;
  EcoPrefix eco;
  std::int32_t whiteElo = -1, blackElo = -1;
  ForEachTag(game, [&](std::string_view name, std::string_view value) {
    if (SameName(name, "White")) {
      player = player || AnyContains(c.players, value);
      white = white || AnyContains(c.whites, value);
    } else if (SameName(name, "Black")) {
      player = player || AnyContains(c.players, value);
      black = black || AnyContains(c.blacks, value);
    } else if (!dateSeen && SameName(name, "Date")) {
      date = DateOfTag(value);
      dateSeen = true;
    } else if (!ecoSeen && SameName(name, "ECO")) {
      eco = EcoOfTag(value);
      ecoSeen = true;
    } else if (!whiteEloSeen && SameName(name, "WhiteElo")) {
      whiteElo = EloOfTag(value);
      whiteEloSeen = true;
    } else if (!blackEloSeen && SameName(name, "BlackElo")) {
      blackElo = EloOfTag(value);
      blackEloSeen = true;
    }
    if (!tag) {
      tag = std::any_of(c.tags.begin(), c.tags.end(), [name, value](const TagText& wanted) {
        return SameName(name, wanted.name) && ContainsFolded(value, wanted.text);
      });
    }
  });
  if (!player || !white || !black || !tag) return false;
  if (!c.dates.empty() && std::none_of(c.dates.begin(), c.dates.end(),
                                       [&date](const DateRange& r) { return InRange(date, r); })) {
    return false;
  }
  if (!c.ecos.empty() && std::none_of(c.ecos.begin(), c.ecos.end(),
                                      [&eco](const EcoRange& r) { return InRange(eco, r); })) {
    return false;
  }
  const std::int32_t lower = std::min(whiteElo, blackElo);
  return c.elos.empty() ||
         std::any_of(c.elos.begin(), c.elos.end(), [lower](std::int32_t n) { return lower >= n; });
}

Judgement GameJudge::Judge(const GameView& game) {
  Judgement judgement;
  if (!MeetsTags(game)) return judgement;
  judgement.meets = replay_ == nullptr || replay_->Meets(game, judgement.fingerprint);
  return judgement;
}

}  // namespace zorvex
