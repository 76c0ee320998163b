/*
 * Turns menu entries into Qt actions whose signals call the handlers given by the caller. An entry
 * without items becomes a command on the bar itself; the others become popups that refresh their
 * items' enabled state before opening and report when they close. The command id is stored in each
 * action, so it can be read back at that refresh.
 */
#include "ui/qt/menu_bar.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/qt/program_text.h"

namespace zorvex::qt {

namespace {

// Gives stable object names: "&File" becomes "File", and the popup is named "menuFile".
QString WithoutMnemonic(QString text) {
  text.remove(QLatin1Char('&'));
  return text;
}

// The platform's own keys for the commands that have one; the window's own
// key handling takes none of them.
QKeySequence::StandardKey StandardKeyOf(std::int16_t id) {
  namespace command = resources::command;
  switch (id) {
    case command::kOpen:
      return QKeySequence::Open;
    case command::kSaveMarked:
      return QKeySequence::Save;
    case command::kSaveMarkedAs:
      return QKeySequence::SaveAs;
    case command::kExit:
      return QKeySequence::Quit;
    case command::kCopyPosition:
      return QKeySequence::Copy;
    default:
      return QKeySequence::UnknownKey;
  }
}

// The owner is the connection's context object, so the connection ends with it. The captured
// pointer keeps the handlers alive until then.
void AddCommand(QWidget& owner, QAction* action, std::int16_t id,
                const std::shared_ptr<const MenuHandlers>& handlers) {
  action->setObjectName(ActionObjectName(id));
  action->setData(int{id});
  if (const QKeySequence::StandardKey key = StandardKeyOf(id); key != QKeySequence::UnknownKey) {
    action->setShortcuts(key);
  }
  QObject::connect(action, &QAction::triggered, &owner, [handlers, id] {
    if (handlers->command) handlers->command(id);
  });
}

void AddPopup(QMenuBar& bar, const resources::MenuBarEntry& entry,
              const std::shared_ptr<const MenuHandlers>& handlers) {
  QMenu* popup = bar.addMenu(DisplayText(entry.text));
  popup->setObjectName(QStringLiteral("menu") + WithoutMnemonic(DisplayText(entry.text)));
  for (const resources::MenuItem& item : entry.items) {
    // An id of 0 marks a separator, which gets no action data and is skipped when the states are
    // refreshed.
    if (item.id == 0) {
      popup->addSeparator();
    } else {
      AddCommand(*popup, popup->addAction(DisplayText(item.text)), item.id, handlers);
    }
  }
  QObject::connect(popup, &QMenu::aboutToShow, &bar, [popup, handlers] {
    // Without this handler the items stay as they were created, that is, enabled.
    if (!handlers->enabled) return;
    for (QAction* action : popup->actions()) {
      if (!action->isSeparator()) {
        action->setEnabled(handlers->enabled(static_cast<std::int16_t>(action->data().toInt())));
      }
    }
  });
  QObject::connect(popup, &QMenu::aboutToHide, &bar, [handlers] {
    if (handlers->popupClosed) handlers->popupClosed();
  });
}

}  // namespace

QString ActionObjectName(std::int16_t id) { return QStringLiteral("action%1").arg(id); }

void BuildMenuBar(QMenuBar& bar, const std::vector<resources::MenuBarEntry>& menu,
                  MenuHandlers handlers) {
  // One shared copy outlives this call, as the lambdas connected below run long after it has
  // returned.
  const auto shared = std::make_shared<const MenuHandlers>(std::move(handlers));
  for (const resources::MenuBarEntry& entry : menu) {
    // Commands on the bar are not asked about through the enabled handler, which runs only when a
    // popup opens.
    if (entry.items.empty()) {
      AddCommand(bar, bar.addAction(DisplayText(entry.text)), entry.id, shared);
    } else {
      AddPopup(bar, entry, shared);
    }
  }
}

}  // namespace zorvex::qt
