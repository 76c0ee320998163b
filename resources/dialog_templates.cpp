/*
 * Builds the three dialog templates in code and finds one by its name. Control, Label and Dialog
 * turn short argument lists into filled structs, the three template functions lay out one dialog
 * each, and Templates keeps the results in a single constant list. FindDialogTemplate hands out
 * pointers into that list, which is not changed once it is built.
 */
#include "resources/dialog_templates.h"

#include <string>
#include <utility>
#include <vector>

#include "program/report_dialog.h"
#include "text/text_utils.h"

namespace zorvex::resources {

namespace {

using Kind = ControlKind;

// Filled by position as {x, y, width, height}, so the order of the fields must stay as it is.
struct Box {
  int x, y, width, height;
};

// The tab stop comes before the length limit, so an edit field with a limit has to state both, as
// kFrom and kTo do.
ControlTemplate Control(std::int16_t id, Kind kind, std::string text, Box box, bool tabStop = true,
                        int maxLength = 0) {
  ControlTemplate control;
  control.id = id;
  control.kind = kind;
  control.text = std::move(text);
  control.x = box.x;
  control.y = box.y;
  control.width = box.width;
  control.height = box.height;
  control.maxLength = maxLength;
  control.tabStop = tabStop;
  return control;
}

// Gets the id -1 and no tab stop, since a label is neither addressed nor given the focus.
ControlTemplate Label(std::string text, Box box) {
  return Control(-1, Kind::StaticText, std::move(text), box, false);
}

DialogTemplate Dialog(std::string name, std::string caption, Box box,
                      std::vector<ControlTemplate> controls) {
  DialogTemplate dialog;
  dialog.name = std::move(name);
  dialog.caption = std::move(caption);
  dialog.x = box.x;
  dialog.y = box.y;
  dialog.width = box.width;
  dialog.height = box.height;
  dialog.controls = std::move(controls);
  return dialog;
}

DialogTemplate SortTemplate() {
  using namespace sort_dialog;
  // Controls are placed from the dialog's own corner and must fit its size: OK reaches 62 + 26 =
  // 88 of 94 across and 68 + 14 = 82 of 86 down.
  return Dialog(kSortDialogName, "Sort Settings", {198, 97, 94, 86},
                {
                    Control(kFrom, Kind::Edit, "", {10, 26, 22, 12}, true, kRangeTextMax),
                    Control(kTo, Kind::Edit, "", {62, 26, 22, 12}, true, kRangeTextMax),
                    Control(kIdOk, Kind::PushButton, "OK", {62, 68, 26, 14}),
                    Control(kIdCancel, Kind::PushButton, "Cancel", {6, 68, 26, 14}),
                    Control(kStepDown, Kind::PushButton, "<", {6, 42, 12, 14}, false),
                    Control(kStepUp, Kind::PushButton, ">", {22, 42, 12, 14}, false),
                    Label("From", {12, 16, 20, 8}),
                    Label("To", {66, 16, 10, 8}),
                    Label("Move Sort Range", {16, 4, 60, 8}),
                    Control(kSortOnOpen, Kind::CheckBox, "Sort on Open", {38, 44, 52, 10}),
                    Control(kSortBack, Kind::CheckBox, "Sort Back", {38, 54, 52, 10}),
                });
}

DialogTemplate AboutTemplate() {
  return Dialog(kAboutBoxName, "About Zorvex", {120, 60, 120, 74},
                {
                    Control(-1, Kind::Icon, "ZORVEXICON", {12, 12, 21, 20}, false),
                    Label("Zorvex", {44, 14, 68, 8}),
                    Label("Version 2.0", {44, 26, 68, 8}),
                    Control(kIdOk, Kind::DefaultPushButton, "&OK", {38, 52, 44, 14}),
                });
}

// Room for a message of 255 characters in the default font.
DialogTemplate ReportTemplate() {
  // A dialog unit is a quarter of the average character width and an eighth of the character
  // height, so the 186 by 60 text area holds 7 lines of about 46 characters, some 322 in all.
  return Dialog(kReportDialogName, "Error", {0, 0, 230, 96},
                {
                    Control(-1, Kind::Icon, kReportDialogName, {8, 8, 21, 20}, false),
                    Control(kReportTextItem, Kind::StaticText, "", {36, 8, 186, 60}, false),
                    Control(kIdOk, Kind::DefaultPushButton, "OK", {90, 76, 50, 14}),
                });
}

// Built on the first call and kept until the program ends, which is what keeps the pointers from
// FindDialogTemplate valid.
const std::vector<DialogTemplate>& Templates() {
  static const std::vector<DialogTemplate> templates = {SortTemplate(), AboutTemplate(),
                                                        ReportTemplate()};
  return templates;
}

bool SameName(std::string_view a, std::string_view b) {
  // Different lengths never match, and the check lets the loop index both names with one counter.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  for (const DialogTemplate& dialog : Templates()) {
    if (SameName(dialog.name, name)) return &dialog;
  }
  return nullptr;
}

}  // namespace zorvex::resources
