/*
 * Words the failure messages, shows them in the console or the report dialog, and ends the program
 * through Halt. TerminateProgram never returns, and CheckIOResult returns only for a result of 0.
 * PressEnterToContinue can halt on the user's reply, so ShowNoticeWithPause may not return either.
 */
#include "program/termination.h"

#include <algorithm>
#include <string>

#include "program/console.h"
#include "program/halt.h"
#include "program/report_dialog.h"
#include "program/short_text.h"

namespace zorvex {

void TerminateProgram(std::string_view message) {
  TextConsole& console = Console();
  console.WriteLineBreak();
  console.Write("Terminating Error: ");
  console.Write(message.substr(0, kShortTextMax));
  console.WriteLineBreak();
  console.Write("Press Enter to Halt...");
  const std::string reply = console.ReadLine(5);
  // Halt does not return, so only a reply with some text reaches the dialog.
  if (reply.empty()) Halt(kExitNormal);
  ShowReportDialog(message);
}

namespace {

std::string IOErrorText(std::int16_t where, int result) {
  return "An I/O error has occurred at " + std::to_string(where) + ". The result code is " +
         std::to_string(result);
}

}  // namespace

void CheckIOResult(std::int16_t where, int result) {
  if (result == 0) return;
  ShowReportDialog(IOErrorText(where, result));
}

void CheckIOResult(std::int16_t where, int result, std::string_view below) {
  if (result == 0) return;
  ShowReportDialog(IOErrorText(where, result) + "\n" + std::string(below));
}

void PressEnterToContinue() {
  TextConsole& console = Console();
  if (!console.Attended()) return;
  console.WriteLineBreak();
  console.Write(" Press Enter to continue... ");
  std::string reply = console.ReadLine(kShortTextMax);
  std::erase(reply, ' ');
  if (reply == "Q" || reply == "q") {
    console.Close();
    Halt(kExitNormal);
  }
}

void ShowNoticeWithPause(std::string_view lines) {
  TextConsole& console = Console();
  while (!lines.empty()) {
    // find gives npos for a last line without a break; the line then ends where the text does.
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    if (end > 0) console.Write(lines.substr(0, end));
    console.WriteLineBreak();
    // Drops the line and its break, capped because a last line may have no break to drop.
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  PressEnterToContinue();
}

}  // namespace zorvex
