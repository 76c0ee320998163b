/*
 * Turns 8-bit text into UTF-8 for display. DisplayUtf8 cuts the text at its first zero byte, then
 * IsMultiByteUtf8 walks it sequence by sequence; one malformed sequence sends the whole text
 * through the Windows-1252 conversion, byte by byte. No state is kept between calls.
 */
#include "text/display_text.h"

#include <array>
#include <cstdint>

namespace zorvex {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined bytes keep their number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::uint8_t ByteAt(std::string_view text, std::size_t i) {
  return static_cast<std::uint8_t>(text[i]);
}

// Length of the UTF-8 sequence that starts at text[i]; 0 when it is not a
// well-formed one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const std::uint8_t lead = ByteAt(text, i);
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // range of the second byte
  if (lead < 0x80) return 1;
  // C0 and C1 are left out as leads because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The second byte's range narrows here: E0 80 would be overlong, and ED A0 would begin a
    // surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 90 begins at U+10000 and F4 8F ends at U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past a sequence cut short by the
  // end of the text.
  if (i + length > text.size()) return 0;
  if (ByteAt(text, i + 1) < low || ByteAt(text, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Three bytes are enough, as no code passed in is a surrogate: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char16_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

char16_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80u] : byte;
}

bool IsMultiByteUtf8(std::string_view text) {
  bool multiByte = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  // Plain ASCII gives false, which is harmless to DisplayUtf8: the conversion leaves such bytes
  // unchanged.
  return multiByte;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  // Only a first guess, since a character can take up to three bytes; the string grows when
  // needed.
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t byte = ByteAt(text, i);
    AppendUtf8(out, Windows1252Character(byte));
  }
  return out;
}

std::string DisplayUtf8(std::string_view text) {
  // Without a zero byte find gives npos, and substr keeps the whole text.
  text = text.substr(0, text.find('\0'));
  if (IsMultiByteUtf8(text)) return std::string(text);
  return Windows1252ToUtf8(text);
}

}  // namespace zorvex
