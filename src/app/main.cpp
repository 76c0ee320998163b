// Zorvex: one main window; every end of the program goes through Halt, which
// lets an open console window stay until the user has closed it.

#include <QApplication>

#include "errors/halt.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/program_shell.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvex"));
  zorvex::qt::ProgramShell shell;
  zorvex::qt::MainFrame window([] { zorvex::Halt(zorvex::kExitNormal); });
  window.show();
  QApplication::exec();
  zorvex::Halt(zorvex::kExitNormal);
}
