// Zorvex: the application object runs the program; a file named on the
// command line is opened at the start as File > Open would open it.

#include <QApplication>

#include "ui/qt/zorvex_app.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zorvex::qt::ZorvexApp zorvex;
  if (argc > 1) zorvex.OpenAtStart(argv[1]);
  zorvex.Run();
}
