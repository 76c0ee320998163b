#pragma once
// The program's 8-bit texts as UTF-8, the way the window shows them: a text
// that is valid UTF-8 and holds multi-byte sequences is taken as UTF-8, any
// other text as Windows-1252 (the five bytes that code page leaves undefined
// stand for the control characters of the same number). Only the standard
// library is needed.

#include <string>
#include <string_view>

namespace zorvex {

// The text up to its first zero byte, in UTF-8.
std::string DisplayUtf8(std::string_view text);

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF) with at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view text);

// Every byte as its Windows-1252 character, in UTF-8.
std::string Windows1252ToUtf8(std::string_view text);

// The character (a UTF-16 code unit) of one Windows-1252 byte.
char16_t Windows1252Character(unsigned char byte);

}  // namespace zorvex
