/*
 * Converts between Windows-1252 bytes and Qt characters, with one shared table function serving
 * both directions.
 */
#include "ui/qt/windows1252.h"

#include <cstdint>

#include "text/display_text.h"

namespace zorvex::qt {

QString FromWindows1252(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text)
    result.append(QChar(Windows1252Character(static_cast<unsigned char>(c))));
  return result;
}

std::optional<char> ToWindows1252(QChar c) {
  const char16_t code = c.unicode();
  // Outside 0x80 to 0x9F the byte equals the Unicode number; inside, the table is searched
  // backwards, so the euro sign U+20AC gives 0x80.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
    if (Windows1252Character(static_cast<unsigned char>(byte)) == code)
      return static_cast<char>(byte);
  }
  return std::nullopt;
}

}  // namespace zorvex::qt
