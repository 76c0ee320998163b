/*
 * Converts between the program's bytes and Qt's strings.
 */
#include "ui/qt/program_text.h"

#include <cstdint>
#include <optional>

#include "text/display_text.h"
#include "ui/qt/windows1252.h"

namespace zorvex::qt {

QString DisplayText(std::string_view text) {
  // Without a zero byte, find gives npos and the whole text is kept.
  text = text.substr(0, text.find('\0'));
  if (IsMultiByteUtf8(text)) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return FromWindows1252(text);
}

std::string ProgramText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // One byte per UTF-16 unit, so a surrogate pair yields two.
  for (const QChar c : text) bytes.push_back(ToWindows1252(c).value_or('?'));
  return bytes;
}

}  // namespace zorvex::qt
