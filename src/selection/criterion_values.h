#pragma once
// The values of the criteria as they are given on a command line (strictly:
// a value that does not read is a usage error) and as games hold them in
// their tags (leniently: what does not read is unknown).
//
// Dates and ECO codes compare by the parts both sides give: the game date
// '1962.??.??' is neither before nor after 1962.06, and the code B90 lies in
// the range B2-C (its "B9" is after "B2", its "B" is not after "C").

#include <cstdint>
#include <string_view>

#include "selection/criteria.h"

namespace zorvex {

// Whole numbers of decimal digits only, at most max.
bool ReadCount(std::string_view text, std::int64_t max, std::int64_t& value);

// 'YYYY', 'YYYY.MM' or 'YYYY.MM.DD' (a year of 1 to 4 digits, a month 1-12,
// a day 1-31), where trailing parts may be '??' ('1962.??.??' is 1962).
bool ReadDate(std::string_view text, DateParts& date);
// 'FROM..TO' with either end left out, or one date (FROM and TO alike). The
// ends must not both be missing, and FROM must not be after TO.
bool ReadDateRange(std::string_view text, DateRange& range);

// 'B', 'B2' or 'B20': a letter A-E (either case) and up to two digits.
bool ReadEcoCode(std::string_view text, EcoPrefix& code);
// 'FROM-TO' or one code; FROM must not be after TO.
bool ReadEcoRange(std::string_view text, EcoRange& range);

// 'MIN..MAX' with either end left out (not both), or one number: exactly
// that many. MIN must not be above MAX.
bool ReadPlyRange(std::string_view text, PlyRange& range);

// The date of a Date tag's value: its parts up to the first that is not all
// digits ('1962.??.??' gives the year only, '????.??.??' nothing).
DateParts DateOfTag(std::string_view value);
// The code of an ECO tag's value: a letter A-E and two digits at its start,
// or empty.
EcoPrefix EcoOfTag(std::string_view value);
// An Elo tag's value as a number, or -1 when it is not one.
std::int32_t EloOfTag(std::string_view value);

// Below 0, 0 or above 0 as a is before, alike or after b on the parts both
// give.
int CompareGiven(const DateParts& a, const DateParts& b);
int CompareGiven(std::string_view a, std::string_view b);

// Whether a known date or code lies in the range.
bool InRange(const DateParts& date, const DateRange& range);
bool InRange(std::string_view code, const EcoRange& range);

}  // namespace zorvex
