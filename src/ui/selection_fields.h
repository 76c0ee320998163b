#pragma once
// The fields of the Open selection dialog and what they ask for: each field
// that is filled in is one criterion of the selection, read as the same
// option on the command line reads it, so a field that does not read is
// named with the command line's message.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "selection/criteria.h"

namespace zorvex::ui {

// Whose name the player field looks for.
enum class PlayerSide { Either, White, Black };

struct SelectionFields {
  std::string fileName;
  std::string player;
  PlayerSide side = PlayerSide::Either;
  std::string event;
  std::string site;
  std::string dateFrom, dateTo;
  // "" (any), "1-0", "0-1", "1/2-1/2" or "*".
  std::string result;
  std::string ecoFrom, ecoTo;
  std::string elo;
  std::string pliesFrom, pliesTo;
  std::string moves;
  std::string position;
  bool unique = false;
  std::string skip;
  // The file is read without its comments and variations first.
  bool clean = false;
};

// What the dialog asks to open.
struct SelectionRequest {
  std::string fileName;
  Criteria criteria;
  bool clean = false;
};

// A field that does not read: its label in the dialog and why.
struct FieldError {
  std::string field;
  std::string message;
};

// The labels the dialog gives its fields, as FieldError names them.
namespace field {
inline constexpr std::string_view kFile = "File";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEvent = "Event";
inline constexpr std::string_view kSite = "Site";
inline constexpr std::string_view kDate = "Date";
inline constexpr std::string_view kResult = "Result";
inline constexpr std::string_view kEco = "ECO";
inline constexpr std::string_view kElo = "Elo at least";
inline constexpr std::string_view kPlies = "Plies";
inline constexpr std::string_view kMoves = "Begins with";
inline constexpr std::string_view kPosition = "Position (FEN)";
inline constexpr std::string_view kSkip = "Skip";
}  // namespace field

// Reads the fields into the request; blanks around a field's text do not
// count, and an empty field asks for nothing. Every field that does not
// read is in errors, in the dialog's order, and the answer is false. A
// missing file name is an error; whether the file can be read is found when
// it is opened.
bool ReadSelectionFields(const SelectionFields& fields, SelectionRequest& request,
                         std::vector<FieldError>& errors);

// "<field>: <message>" for each error, one a line.
std::string FieldErrorText(const std::vector<FieldError>& errors);

}  // namespace zorvex::ui
