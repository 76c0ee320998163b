// The zorvex program, set up as its main() sets it up, that opens FILE.pgn,
// marks every game and saves them with "Save marked as..." to OUTPUT.pgn,
// answering the dialogs as a user does. Its save writes to the disk as the
// program's own does, but stops after the first game, for up to a minute,
// and says "writing" on standard output then: so that the program can be
// ended from outside while it writes.
//
// usage: saving_window FILE.pgn OUTPUT.pgn

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "resources/menu_resource.h"
#include "support/qt/ui_script.h"
#include "text/text_file.h"
#include "ui/ending_signals.h"
#include "ui/qt/qt_messages.h"
#include "ui/qt/zorvex_app.h"

namespace {

namespace command = zorvex::resources::command;

class PausingFile final : public zorvex::TextFile {
 protected:
  int DoOpenForReading(const std::string&, bool&) override { return 2; }
  int DoCreateForWriting(const std::string& name) override {
    return disk_.CreateForWriting(name).Code();
  }
  int DoClose() override { return disk_.Close().Code(); }
  int DoReadLine(std::size_t, std::string_view&, bool&) override {
    return zorvex::kIONotOpenForInput;
  }
  int DoWrite(std::string_view text) override {
    const int code = disk_.Write(text).Code();
    if (!paused_) {
      paused_ = true;
      std::puts("writing");
      std::fflush(stdout);
      for (int tenth = 0; tenth < 600; ++tenth) usleep(100000);
    }
    return code;
  }

 private:
  zorvex::DiskTextFile disk_;
  bool paused_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: saving_window FILE.pgn OUTPUT.pgn\n", stderr);
    return 2;
  }
  const std::string output = argv[2];
  zorvex::ui::RemoveUnfinishedFilesAtEnd();
  zorvex::qt::KeepQtMessagesQuiet("saving_window");
  QApplication application(argc, argv);
  zorvex::qt::DisplayOpened();
  zorvex::qt::ZorvexApp zorvex;
  zorvex.OpenAtStart(argv[1]);
  zorvex.Window().SaveThrough([] { return std::make_unique<PausingFile>(); });

  // The user's acts, each once its window is there.
  bool saving = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!saving && zorvex.Window().State().list.state.count > 0) {
      saving = true;
      zorvex.Window().Command(command::kMarkAll);
      QTimer::singleShot(0, [&zorvex] { zorvex.Window().Command(command::kSaveMarkedAs); });
    } else if (QFileDialog* dialog = zorvex::testing::VisibleTopLevel<QFileDialog>();
               dialog != nullptr) {
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QString::fromStdString(output));
      static_cast<QDialog*>(dialog)->accept();
    } else if (QMessageBox* question = zorvex::testing::VisibleTopLevel<QMessageBox>();
               question != nullptr) {
      question->button(QMessageBox::Ok)->click();
    }
  });
  user.start(50);
  zorvex.Run();
}
