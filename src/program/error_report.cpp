#include "program/error_report.h"

#include "program/short_text.h"
#include "program/termination.h"

namespace zorvex {

ErrorReport* ErrorReporter = nullptr;

namespace {

constexpr std::size_t kCodeLength = 4;
constexpr std::int16_t kNumberWidth = 4;

std::string_view SeverityWord(char severity) {
  if (severity == '9') return "Fatal Error";
  if (severity == '8') return "Severe Error";
  return "Warning";
}

// Only the low 16 bits are shown, read as a signed value.
std::string PaddedLow16(std::int32_t value) {
  const auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
  return ZeroPad(low, kNumberWidth);
}

}  // namespace

ErrorReport::~ErrorReport() = default;

void ErrorReport::Report(std::string_view text, std::int32_t errorNumber,
                         std::int32_t errorReference) {
  text = text.substr(0, kShortTextMax);
  code.assign(text.substr(0, kCodeLength));
  message.assign(text.size() > kCodeLength ? text.substr(kCodeLength) : std::string_view{});
  number = errorNumber;
  reference = errorReference;

  const char severity = code.empty() ? '\0' : code.front();
  std::string line(SeverityWord(severity));
  line += ": ";
  line += message;
  line += " #";
  line += PaddedLow16(number);
  // The separator follows the character order, not the severity word: a code
  // that begins with a letter is a warning with the plain separator.
  line += static_cast<unsigned char>(severity) < static_cast<unsigned char>('8') ? " Ref: " : " ";
  line += PaddedLow16(reference);
  TerminateProgram(line);
}

void ReportError(std::string_view text, std::int32_t number, std::int32_t reference) {
  if (ErrorReporter != nullptr) ErrorReporter->Report(text, number, reference);
  ErrorReport local;
  local.Report(text, number, reference);
}

}  // namespace zorvex
