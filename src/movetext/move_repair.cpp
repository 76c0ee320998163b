// The repairs of move tokens, each chosen by the code the rules rejected the
// move with. Each level applies one rewrite and retries; a new fault on the
// retry is repaired on the already repaired token, so a chain such as
// 'Qxf7#' -> 'Qxf7+#' -> 'Qxf7++#' follows the codes 19 and 25.

#include "chess/square_text.h"
#include "movetext/move_token.h"
#include "movetext/token_edit.h"
#include "program/error_report.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

// Code 1: a pawn capture without "x", castling with letters or zeros, or a
// stray "#", en-passant suffix or "=". False when no rewrite applies.
bool RewriteUnreadable(std::string& s) {
  const char first = CharAt(s, 1);
  if (s.size() < 3 && first != '0' && first != 'O' && first != 'o') return false;
  if (IsFileLetter(first) && IsFileLetter(CharAt(s, 2)) && IsRankDigit(CharAt(s, 3))) {
    InsertAt(s, 2, "x");
    if (s.size() >= 2 && s[s.size() - 2] == '=') s.erase(s.size() - 2, 1);
  } else if (first == 'o') {
    ReplaceEvery("0", "o", s, kMaxTokenLength);
    ReplaceEvery("0-0", "00", s, kMaxTokenLength);
  } else if (first == '0') {
    ReplaceEvery("0-0", "00", s, kMaxTokenLength);
  } else if (first == 'O') {
    ReplaceEvery("O-O", "OO", s, kMaxTokenLength);
  } else {
    const bool hash = DeleteFirst(s, "#");
    const bool ep = DeleteEnPassantMark(s);
    const bool equals = DeleteFirst(s, "=");
    if (!hash && !ep && !equals) return false;
  }
  return true;
}

// Code 12: "x" before the last square of the token.
bool InsertCaptureMark(std::string& s) {
  for (std::size_t i = s.size() - 1; i >= 2 && i < s.size(); --i) {
    if (SquareAt(s, i)) {
      InsertAt(s, i, "x");
      return true;
    }
  }
  return false;
}

// Code 14: drop the origin hint.
void DropHint(std::string& s) {
  if (IsRankDigit(CharAt(s, 3))) {
    DeleteAt(s, 3);
  } else if (IsRankDigit(CharAt(s, 2)) || IsFileLetter(CharAt(s, 2))) {
    DeleteAt(s, 2);
  } else {
    s = "XXX";  // cannot be read, so the retry fails
  }
}

bool IsPromotionLetter(char c) { return c == 'B' || c == 'N' || c == 'Q' || c == 'R'; }

// Code 19: "+" after the target square, after a promotion letter that follows
// it with or without "=", or after the castling sign.
bool InsertCheckMark(std::string& s) {
  std::size_t square = 0;
  for (std::size_t i = 2; i <= s.size(); ++i) {
    const char rank = CharAt(s, i);
    if (IsFileLetter(CharAt(s, i - 1)) && rank >= '1' && rank <= '9') {
      square = i;
      break;
    }
  }
  if (square == 0) {
    const char first = CharAt(s, 1);
    if (first != '0' && first != 'O') return false;
    if (StartsWith("0-0", s) || StartsWith("O-O", s)) InsertAt(s, s.size() >= 5 ? 6 : 4, "+");
    return true;
  }
  std::size_t at = square + 1;
  if (CharAt(s, square + 1) == '=' && IsPromotionLetter(CharAt(s, square + 2))) {
    at = square + 3;
  } else if (IsPromotionLetter(CharAt(s, square + 1))) {
    at = square + 2;
  }
  InsertAt(s, at, "+");
  return true;
}

// Code 25: "++" for the "+".
void InsertMateMark(std::string& s) {
  const std::size_t plus = s.find('+');
  if (plus == std::string::npos) ReportError("9---Logic Error", 999, 7777);
  InsertAt(s, plus + 1, "+");
}

// The common end of the rewrites: read, check and make the rewritten token,
// repairing a new fault on it.
bool Retry(Position& pos, std::string& s, std::string& repaired) {
  if (!pos.ParseMove(s)) return false;
  if (!pos.CheckMove()) {
    if (!RepairMoveToken(pos, pos.move.error, s, s)) return false;
  } else {
    pos.MakeMove();
    if (pos.move.invalid && !RepairMoveToken(pos, pos.move.error, s, s)) return false;
  }
  repaired = s;
  return true;
}

// A trial text with its hint inserted must be readable and must check.
void TryDisambiguated(Position& pos, const std::string& t) {
  if (!pos.ParseMove(t) || !pos.CheckMove()) ReportError("9---Logic", 666, 8324);
  pos.MakeMove();
  if (pos.move.error == kCheckNotMarked) {
    std::string withCheck;
    RepairMoveToken(pos, kCheckNotMarked, t, withCheck);
  }
}

// Code 15: the rules' own trial did not settle it; try each of two candidates
// with its hint, now also repairing a missing check mark.
bool ResolveAmbiguity(Position& pos, std::string& s) {
  std::int16_t count = 0;
  CandidateList list{};
  pos.GetCandidates(count, list);
  if (count != 2) return false;
  for (int i = 0; i < 2; ++i) {
    const char hint = OriginHint(list[i], list[1 - i]);
    std::string t = s;
    InsertAt(t, 2, std::string_view(&hint, 1));
    TryDisambiguated(pos, t);
    if (!pos.move.invalid) {
      s = t;
      return true;
    }
  }
  return false;
}

}  // namespace

bool RepairMoveToken(Position& pos, std::int16_t code, std::string_view token,
                     std::string& repaired) {
  std::string s = CutToken(token);
  switch (code) {
    case kMoveUnreadable:
      if (!RewriteUnreadable(s)) return false;
      break;
    case kCaptureNotMarked:
      if (!InsertCaptureMark(s)) return false;
      break;
    case kNeedlessDisambiguation:
      DropHint(s);
      break;
    case kCheckNotMarked:
      if (!InsertCheckMark(s)) return false;
      break;
    case kMateNotMarked:
      InsertMateMark(s);
      break;
    case kAmbiguousMove:
      if (!ResolveAmbiguity(pos, s)) return false;
      repaired = s;
      return true;
    default:
      return false;
  }
  return Retry(pos, s, repaired);
}

}  // namespace zorvex
