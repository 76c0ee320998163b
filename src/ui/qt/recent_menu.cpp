/*
 * Rebuilds the recent part of a menu: actions carrying a marker property are taken out, then a
 * separator and numbered items are appended that carry it in turn, so the next call knows what to
 * replace.
 */
#include "ui/qt/recent_menu.h"

#include <QAction>

#include "ui/qt/menu_bar.h"
#include "ui/qt/program_text.h"

namespace zorvex::qt {

namespace {

constexpr const char* kRecentProperty = "zorvexRecentFile";

}  // namespace

void ShowRecentFiles(QMenu& fileMenu, const std::vector<std::string>& files,
                     std::int16_t firstCommand, const std::function<void(std::int16_t)>& command) {
  for (QAction* action : fileMenu.actions()) {
    if (action->property(kRecentProperty).toBool()) {
      fileMenu.removeAction(action);
      // Deletion is put off to the event loop, because the action's own trigger may have led to
      // this call.
      action->deleteLater();
    }
  }
  if (files.empty()) return;
  QAction* separator = fileMenu.addSeparator();
  separator->setProperty(kRecentProperty, true);
  for (std::size_t i = 0; i < files.size(); ++i) {
    QString name = DisplayText(files[i]);
    // A single & would mark a shortcut, so "A&B" is written "A&&B" to appear as it is.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
    QAction* action = fileMenu.addAction(number + QLatin1Char(' ') + name);
    const auto id = static_cast<std::int16_t>(firstCommand + static_cast<int>(i));
    action->setObjectName(ActionObjectName(id));
    action->setProperty(kRecentProperty, true);
    QObject::connect(action, &QAction::triggered, &fileMenu, [command, id] { command(id); });
  }
}

}  // namespace zorvex::qt
