/*
 * Reads option values and tag values into the same numbers, dates and code prefixes, so that a
 * game can be held against a criterion. The option readers work on a local or check everything
 * first, and write the caller's object only on success, so a false return leaves it as it was. The
 * tag readers cannot fail: they return a date with no parts, an empty code or -1. CompareGiven
 * orders the ends of date and ECO ranges here and places games within them in InRange.
 */
#include "selection/criterion_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

#include "text/text_utils.h"

namespace zorvex {

namespace {

constexpr std::string_view kRangeMark = "..";

bool AllDigits(std::string_view text) {
  // all_of holds for an empty text, so without the first test "" would pass as a number.
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool AllUnknown(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '?'; });
}

// The number of a text of digits that fits in 32 bits.
std::int32_t DigitsValue(std::string_view digits) {
  // An overflow would go unreported and leave 0, so callers limit the length first: at most four
  // digits for a date part, six for an Elo.
  std::int32_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Splits at the first ".."; false when there is none.
bool SplitRange(std::string_view text, std::string_view& from, std::string_view& to) {
  const std::size_t mark = text.find(kRangeMark);
  if (mark == std::string_view::npos) return false;
  from = text.substr(0, mark);
  to = text.substr(mark + kRangeMark.size());
  return true;
}

}  // namespace

bool ReadCount(std::string_view text, std::int64_t max, std::int64_t& value) {
  // from_chars would take a leading minus sign; this test refuses it.
  if (!AllDigits(text)) return false;
  std::int64_t read = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (error != std::errc() || end != text.data() + text.size() || read > max) return false;
  value = read;
  return true;
}

bool ReadDate(std::string_view text, DateParts& date) {
  constexpr std::array<std::size_t, 3> kMaxDigits = {4, 2, 2};
  constexpr std::array<std::int32_t, 3> kMaxValue = {9999, 12, 31};
  DateParts read;
  bool unknownSeen = false;
  std::size_t part = 0;
  for (std::string_view rest = text;; ++part) {
    // Refuses a fourth part, as in "1962.06.01.5", before it can index past the arrays.
    if (part == read.parts.size()) return false;
    const std::size_t dot = rest.find('.');
    const std::string_view field = rest.substr(0, dot);
    if (AllUnknown(field) && part > 0) {
      unknownSeen = true;
    } else {
      if (unknownSeen || !AllDigits(field) || field.size() > kMaxDigits[part]) return false;
      const std::int32_t value = DigitsValue(field);
      if (value > kMaxValue[part] || (part > 0 && value < 1)) return false;
      read.parts[part] = value;
      read.given = static_cast<int>(part) + 1;
    }
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  date = read;
  return true;
}

bool ReadDateRange(std::string_view text, DateRange& range) {
  DateRange read;
  std::string_view from, to;
  if (!SplitRange(text, from, to)) {
    if (!ReadDate(text, read.from)) return false;
    read.to = read.from;
  } else {
    if (from.empty() && to.empty()) return false;
    if (!from.empty() && !ReadDate(from, read.from)) return false;
    if (!to.empty() && !ReadDate(to, read.to)) return false;
    // An open end has no parts and so compares as 0 with anything; "..1990" passes without a case
    // of its own.
    if (CompareGiven(read.from, read.to) > 0) return false;
  }
  range = read;
  return true;
}

bool ReadEcoCode(std::string_view text, EcoPrefix& code) {
  if (text.empty() || text.size() > 3) return false;
  const char letter = AsciiUpper(text[0]);
  if (letter < 'A' || letter > 'E') return false;
  const std::string_view digits = text.substr(1);
  if (!digits.empty() && !AllDigits(digits)) return false;
  code.assign(1, letter);
  code.append(digits);
  return true;
}

bool ReadEcoRange(std::string_view text, EcoRange& range) {
  EcoRange read;
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!ReadEcoCode(text, read.from)) return false;
    // Neither end may be left out here: "B2-" hands an empty text to ReadEcoCode, which refuses
    // it.
    read.to = read.from;
  } else if (!ReadEcoCode(text.substr(0, dash), read.from) ||
             !ReadEcoCode(text.substr(dash + 1), read.to) || CompareGiven(read.from, read.to) > 0) {
    return false;
  }
  range = std::move(read);
  return true;
}

bool ReadPlyRange(std::string_view text, PlyRange& range) {
  constexpr std::int64_t kMostPlies = 1'000'000;
  std::int64_t min = 0;
  std::int64_t max = -1;
  std::string_view from, to;
  if (!SplitRange(text, from, to)) {
    if (!ReadCount(text, kMostPlies, min)) return false;
    max = min;
  } else {
    if (from.empty() && to.empty()) return false;
    if (!from.empty() && !ReadCount(from, kMostPlies, min)) return false;
    // With no lower end min is still 0, and with no upper end max stays -1, the mark of an open
    // range.
    if (!to.empty() && (!ReadCount(to, kMostPlies, max) || max < min)) return false;
  }
  range = {static_cast<std::int32_t>(min), static_cast<std::int32_t>(max)};
  return true;
}

DateParts DateOfTag(std::string_view value) {
  DateParts date;
  for (std::size_t part = 0; part < date.parts.size(); ++part) {
    const std::size_t dot = value.find('.');
    const std::string_view field = value.substr(0, dot);
    // Months and days are not checked against the calendar: "1962.13.01" keeps all three parts.
    if (!AllDigits(field) || field.size() > 4) break;
    date.parts[part] = DigitsValue(field);
    date.given = static_cast<int>(part) + 1;
    if (dot == std::string_view::npos) break;
    value.remove_prefix(dot + 1);
  }
  return date;
}

EcoPrefix EcoOfTag(std::string_view value) {
  if (value.size() < 3) return {};
  EcoPrefix code;
  if (!ReadEcoCode(value.substr(0, 3), code) || code.size() != 3) return {};
  return code;
}

std::int32_t EloOfTag(std::string_view value) {
  if (!AllDigits(value) || value.size() > 6) return -1;
  return DigitsValue(value);
}

int CompareGiven(const DateParts& a, const DateParts& b) {
  // Not an ordering to sort by: 1962.05 and 1962.06 both compare as 0 with 1962, yet differ from
  // each other.
  const int parts = std::min(a.given, b.given);
  for (int k = 0; k < parts; ++k) {
    const auto part = static_cast<std::size_t>(k);
    if (a.parts[part] != b.parts[part]) return a.parts[part] < b.parts[part] ? -1 : 1;
  }
  return 0;
}

int CompareGiven(std::string_view a, std::string_view b) {
  const std::size_t length = std::min(a.size(), b.size());
  return a.substr(0, length).compare(b.substr(0, length));
}

bool InRange(const DateParts& date, const DateRange& range) {
  // A date without parts compares as 0 with both ends and would lie in every range, hence the
  // first test.
  return date.given > 0 && CompareGiven(date, range.from) >= 0 && CompareGiven(date, range.to) <= 0;
}

bool InRange(std::string_view code, const EcoRange& range) {
  return !code.empty() && CompareGiven(code, range.from) >= 0 && CompareGiven(code, range.to) <= 0;
}

}  // namespace zorvex
