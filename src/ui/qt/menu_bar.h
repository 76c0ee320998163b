#pragma once
// The menu bar built from a menu resource: popups with their items and
// separators, and commands placed directly on the bar. Every action is named
// "action<id>" (e.g. "action24330"), every popup "menu<text>" ("menuFile").
// Open, Save marked, Save marked as, Exit and Copy position take the
// platform's standard keys for open, save, save as, quit and copy (Ctrl+O,
// Ctrl+S, Ctrl+Shift+S, Ctrl+Q, Ctrl+C on Linux).

#include <cstdint>
#include <functional>
#include <vector>

#include <QMenuBar>
#include <QString>

#include "resources/menu_resource.h"

namespace zorvex::qt {

struct MenuHandlers {
  std::function<void(std::int16_t id)> command;  // a command was chosen
  std::function<void()> popupClosed;             // a popup left the screen
  // Whether a command is offered, asked for each item as its popup opens;
  // none: every command is.
  std::function<bool(std::int16_t id)> enabled;
};

void BuildMenuBar(QMenuBar& bar, const std::vector<resources::MenuBarEntry>& menu,
                  MenuHandlers handlers);

QString ActionObjectName(std::int16_t id);

}  // namespace zorvex::qt
