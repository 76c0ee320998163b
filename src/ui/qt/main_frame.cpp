#include "ui/qt/main_frame.h"

#include <utility>

#include <QCloseEvent>

#include "ui/qt/icon_resources.h"

namespace zorvex::qt {

MainFrame::MainFrame(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setWindowIcon(LoadIconResource(kIconName));
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("clientArea"));
  client->setAutoFillBackground(true);
  client->setMinimumSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
  if (onClosed_) onClosed_();
}

}  // namespace zorvex::qt
