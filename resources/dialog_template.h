#pragma once
// A dialog template: the frame and the controls of a dialog, in dialog units,
// as the windowing builds the dialog from it.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvex::resources {

enum class ControlKind { Edit, PushButton, DefaultPushButton, StaticText, CheckBox, Icon };

struct ControlTemplate {
  std::int16_t id = -1;  // -1: a control nobody addresses
  ControlKind kind = ControlKind::StaticText;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
  int maxLength = 0;  // edit fields: 0 = no limit
  bool tabStop = true;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<ControlTemplate> controls;
};

// The buttons that close a dialog.
inline constexpr std::int16_t kIdOk = 1;
inline constexpr std::int16_t kIdCancel = 2;

}  // namespace zorvex::resources
