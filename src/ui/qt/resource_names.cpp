/*
 * Upper-cases each byte with AsciiUpper and widens it as Latin-1, so "Icon1" becomes "ICON1".
 */
#include "ui/qt/resource_names.h"

#include "text/text_utils.h"

namespace zorvex::qt {

QString ResourceKey(std::string_view name) {
  QString key;
  key.reserve(static_cast<qsizetype>(name.size()));
  for (const char c : name) {
    key.append(QChar::fromLatin1(AsciiUpper(c)));
  }
  return key;
}

}  // namespace zorvex::qt
