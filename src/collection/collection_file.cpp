#include "collection/collection_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "text/text_utils.h"

namespace zorvex {

namespace {

// before + name + after, the name cut so that the whole stays a short text.
std::string NameMessage(std::string_view before, std::string_view name, std::string_view after) {
  const std::size_t room = kShortTextMax - before.size() - after.size();
  std::string message(before);
  message.append(name.substr(0, room)).append(after);
  return message;
}

// The system's reason follows on a line of its own, with the whole name.
std::string CouldNotOpen(int ioResult, std::string_view name) {
  const int code = std::min(ioResult, int{std::numeric_limits<std::int16_t>::max()});
  return NameMessage(
             "I/O Result : " + ZeroPad(static_cast<std::int16_t>(code), 3) + " Could not open ",
             name, "") +
         "\n" + std::string(name) + ": " + IOFailureReason(ioResult);
}

}  // namespace

bool OpenForGames(TextFile& file, std::string_view fileName, std::string& message) {
  if (const IOResult opened = file.OpenForReading(fileName); !opened.Ok()) {
    message = IsDecodingFailure(opened.Code())
                  ? DecodingFailureMessage(opened.Code(), fileName, true)
                  : CouldNotOpen(opened.Code(), fileName);
    return false;
  }
  if (file.AtEnd()) {
    message = NameMessage("File ", fileName, " does not hold any games");
    static_cast<void>(file.Close());
    return false;
  }
  return true;
}

}  // namespace zorvex
