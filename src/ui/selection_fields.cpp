/*
 * Turns the texts of the selection dialog into criteria by handing each filled field to the
 * command line's option parser. Paired fields are first joined into one value, and event and site
 * become tag values. Errors are gathered over all fields, so the user sees them together, and the
 * request is written only when there are none.
 */
#include "ui/selection_fields.h"

namespace zorvex::ui {

namespace {

// Returns a view into the text it was given, so that text must outlive the result. A text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Last minus first plus one is the length: in "  e4 " the ends are 2 and 3, which gives 2
  // characters.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "FROM..TO" of a range whose ends are given apart; one end alone is that end
// left open, as the command line writes it.
std::string Range(std::string_view from, std::string_view to) {
  return std::string(from) + ".." + std::string(to);
}

class FieldReader {
 public:
  // Keeps references to both, which must outlive the reader.
  FieldReader(Criteria& criteria, std::vector<FieldError>& errors)
      : criteria_(criteria), errors_(errors) {}

  // Adds the option's criterion with the value unless the value is empty.
  void Add(std::string_view field, std::string_view option, std::string_view value) {
    if (value.empty()) return;
    std::string message;
    if (!AddCriterion(criteria_, option, value, message)) {
      // Records the failure and returns normally, so the fields after it are still read.
      errors_.push_back({std::string(field), message});
    }
  }

 private:
  Criteria& criteria_;
  std::vector<FieldError>& errors_;
};

std::string_view PlayerOption(PlayerSide side) {
  switch (side) {
    case PlayerSide::White:
      return "--white";
    case PlayerSide::Black:
      return "--black";
    case PlayerSide::Either:
      break;
  }
  return "--player";
}

}  // namespace

// Works on a local Criteria and leaves the request as it was when a field fails. The trimmed views
// point into the fields, which must stay unchanged during the call.
bool ReadSelectionFields(const SelectionFields& fields, SelectionRequest& request,
                         std::vector<FieldError>& errors) {
  errors.clear();
  Criteria criteria;
  FieldReader reader(criteria, errors);
  const std::string_view fileName = Trimmed(fields.fileName);
  if (fileName.empty()) errors.push_back({std::string(field::kFile), "choose the file to open"});
  reader.Add(field::kPlayer, PlayerOption(fields.side), Trimmed(fields.player));
  // Tested before the prefix is added: "Event=" alone is not empty and would get past the check in
  // Add.
  if (const std::string_view event = Trimmed(fields.event); !event.empty()) {
    reader.Add(field::kEvent, "--tag", "Event=" + std::string(event));
  }
  if (const std::string_view site = Trimmed(fields.site); !site.empty()) {
    reader.Add(field::kSite, "--tag", "Site=" + std::string(site));
  }
  const std::string_view dateFrom = Trimmed(fields.dateFrom), dateTo = Trimmed(fields.dateTo);
  // Two empty ends would join to "..", which Add would not take for an empty value. With only the
  // start 1990 given, the value is "1990..".
  if (!dateFrom.empty() || !dateTo.empty()) {
    reader.Add(field::kDate, "--date", Range(dateFrom, dateTo));
  }
  reader.Add(field::kResult, "--result", Trimmed(fields.result));
  const std::string_view ecoFrom = Trimmed(fields.ecoFrom), ecoTo = Trimmed(fields.ecoTo);
  if (!ecoFrom.empty() || !ecoTo.empty()) {
    // One code alone is that code; a range needs both ends.
    const std::string eco = ecoTo.empty()     ? std::string(ecoFrom)
                            : ecoFrom.empty() ? std::string(ecoTo)
                                              : std::string(ecoFrom) + "-" + std::string(ecoTo);
    reader.Add(field::kEco, "--eco", eco);
  }
  reader.Add(field::kElo, "--elo", Trimmed(fields.elo));
  const std::string_view pliesFrom = Trimmed(fields.pliesFrom), pliesTo = Trimmed(fields.pliesTo);
  if (!pliesFrom.empty() || !pliesTo.empty()) {
    reader.Add(field::kPlies, "--plies", Range(pliesFrom, pliesTo));
  }
  reader.Add(field::kMoves, "--moves", Trimmed(fields.moves));
  reader.Add(field::kPosition, "--position", Trimmed(fields.position));
  // A check box has no text to pass on, so a set one supplies the value itself.
  if (fields.unique) reader.Add("Unique", "--unique", "yes");
  reader.Add(field::kSkip, "--skip", Trimmed(fields.skip));
  // Checked after the last field, so that errors holds every failure and nothing has reached the
  // request yet.
  if (!errors.empty()) return false;
  request.fileName.assign(fileName);
  request.criteria = std::move(criteria);
  request.clean = fields.clean;
  return true;
}

// The line break goes before each error but the first, so the text does not end in one; no errors
// give an empty text.
std::string FieldErrorText(const std::vector<FieldError>& errors) {
  std::string text;
  for (const FieldError& error : errors) {
    if (!text.empty()) text += '\n';
    text += error.field + ": " + error.message;
  }
  return text;
}

}  // namespace zorvex::ui
