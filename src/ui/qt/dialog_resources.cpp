#include "ui/qt/dialog_resources.h"

#include <vector>

#include "ui/qt/resource_names.h"

namespace zorvex::qt {

namespace {

// Room for a message of 255 characters in the default font.
ui::DialogTemplate ReportTemplate() {
  ui::DialogTemplate dialog;
  dialog.name = kReportTemplateName;
  dialog.caption = "Error";
  dialog.width = 230;
  dialog.height = 96;
  dialog.controls = {
      {.id = -1, .kind = ui::ControlKind::Icon, .text = kReportTemplateName,
       .x = 8, .y = 8, .width = 21, .height = 20, .tabStop = false},
      {.id = 2, .kind = ui::ControlKind::StaticText, .text = "",
       .x = 36, .y = 8, .width = 186, .height = 60, .tabStop = false},
      {.id = ui::kIdOk, .kind = ui::ControlKind::DefaultPushButton, .text = "OK",
       .x = 90, .y = 76, .width = 50, .height = 14},
  };
  return dialog;
}

const std::vector<ui::DialogTemplate>& Resources() {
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
