#pragma once
// Text routines shared by the file reader, the info text and the move repair.
//
// A "short text" is a std::string of at most 255 characters (kShortTextMax);
// routines that lengthen one never let it grow past its capacity, which is 255
// unless the caller names a smaller one (move tokens hold 8). Zero-terminated
// texts are plain char buffers whose storage the caller provides.
//
// Blank means the space character; tab is character 9. Letters are the ASCII
// letters only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/short_text.h"

namespace zorvex {

// Tabs become blanks, leading and trailing blanks go, runs of blanks become one.
void NormalizeBlanks(std::string& s);
// The same in place on a zero-terminated text.
void NormalizeBlanksZ(char* p);
// Same as NormalizeBlanksZ on a buffer of known length; returns the new length
// and writes a terminating zero. Used on the reader's hot path.
std::size_t NormalizeBlanksInPlace(char* p, std::size_t length);

// Removes trailing blanks (tabs stay).
void TrimRight(std::string& s);
// "a".."z" become "A".."Z"; every other character stays.
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
void UpperCase(std::string& s);
// Appends c unless s already holds `capacity` characters.
void AppendChar(std::string& s, char c, std::size_t capacity = kShortTextMax);
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only the first 31 characters of prefix count; an empty prefix gives false.
bool StartsWith(std::string_view prefix, std::string_view s);
// The n-th word (from 1) of the blank-normalised form of s; empty when absent.
std::string GetWord(std::string_view s, int n);
// Number of words of the blank-normalised form of s.
int WordCount(std::string_view s);
// The first maxLen characters of p (fewer when p is shorter).
std::string PCharToString(const char* p, std::size_t maxLen);
// Signed decimal; 0 when empty, malformed or outside 32 bits.
std::int32_t TextToInt(std::string_view s);

// Replaces the first occurrence of oldText in s by newText, keeping s within
// `capacity` characters. False when oldText does not occur (or is empty), and
// when the replacement could repeat forever on a full text, in which case s
// becomes "***programmer error***".
bool ReplaceFirst(std::string_view newText, std::string_view oldText, std::string& s,
                  std::size_t capacity = kShortTextMax);
// ReplaceFirst until it answers false: newText must not form oldText anew.
void ReplaceEvery(std::string_view newText, std::string_view oldText, std::string& s,
                  std::size_t capacity = kShortTextMax);

// Replaces the first occurrence of oldText in the zero-terminated s. A longer
// newText is assembled in work, which must then be non-null (a null work ends
// the program). False when oldText does not occur.
bool ReplaceFirstZ(const char* newText, const char* oldText, char* s, char* work);

}  // namespace zorvex
