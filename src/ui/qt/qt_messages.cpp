/*
 * Drops every Qt message that is not fatal; a fatal one ends the process, with exit code 1 while
 * starting is set and by abort afterwards.
 */
#include "ui/qt/qt_messages.h"

#include <cstdio>
#include <cstdlib>

#include <QString>
#include <QtGlobal>

namespace zorvex::qt {

namespace {

const char* program = "zorvex";
bool starting = true;

void OnMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  if (starting) {
    std::fprintf(stderr, "%s: cannot open a display (is DISPLAY set?)\n", program);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(nullptr);
  std::abort();
}

}  // namespace

void KeepQtMessagesQuiet(const char* programName) {
  // Only the pointer is kept, so the string must outlive every later message.
  program = programName;
  starting = true;
  qInstallMessageHandler(OnMessage);
}

void DisplayOpened() { starting = false; }

}  // namespace zorvex::qt
