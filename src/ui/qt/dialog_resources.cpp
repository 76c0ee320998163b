/*
 * Builds the dialog templates in memory on first use and finds one by its name. The stored name
 * and the one asked for both go through ResourceKey before they are compared, so the two sides are
 * matched in the same form.
 */
#include "ui/qt/dialog_resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "errors/report_dialog.h"
#include "ui/qt/resource_names.h"

namespace zorvex::qt {

namespace {

ui::ControlTemplate Control(std::int16_t id, ui::ControlKind kind, std::string text, int x, int y,
                            int width, int height, bool tabStop) {
  ui::ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.text = std::move(text);
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  control.tabStop = tabStop;
  return control;
}

// Room for a message of 255 characters in the default font.
ui::DialogTemplate ReportTemplate() {
  using Kind = ui::ControlKind;
  ui::DialogTemplate dialog;
  dialog.name = kReportTemplateName;
  dialog.caption = "Error";
  // The text starts at 36 and is 186 wide, so it ends at 222 and leaves a margin of 8. The button
  // is centred: 90 + 50 + 90 = 230.
  dialog.width = 230;
  dialog.height = 96;
  dialog.controls = {
      Control(-1, Kind::Icon, kReportTemplateName, 8, 8, 21, 20, false),
      Control(kReportTextItem, Kind::StaticText, "", 36, 8, 186, 60, false),
      Control(ui::kIdOk, Kind::DefaultPushButton, "OK", 90, 76, 50, 14, true),
  };
  return dialog;
}

const std::vector<ui::DialogTemplate>& Resources() {
  // Built once and never changed, so pointers handed out by FindDialogResource stay valid while
  // the program runs.
  static const std::vector<ui::DialogTemplate> templates = {ReportTemplate()};
  return templates;
}

}  // namespace

const ui::DialogTemplate* FindDialogResource(std::string_view name) {
  const QString key = ResourceKey(name);
  for (const ui::DialogTemplate& dialog : Resources()) {
    if (ResourceKey(dialog.name) == key) return &dialog;
  }
  return nullptr;
}

}  // namespace zorvex::qt
