#pragma once
// The window's settings in the platform's configuration folder, through
// QSettings: zorvex/zorvex.conf there (~/.config/zorvex/zorvex.conf on
// Linux, or under XDG_CONFIG_HOME when that is set), an INI file. The folder
// is looked up at every access, so a change of XDG_CONFIG_HOME is followed at
// once. A value that is UTF-8 is kept as text, any other as bytes, so that
// every file name comes back as it was. A file that cannot be written keeps
// nothing, and the program goes on.

#include <QString>

#include "ui/settings_store.h"

namespace zorvex::qt {

class QtSettingsStore final : public ui::SettingsStore {
 public:
  // The settings file now, for what the folder is at this moment.
  static QString FilePath();

  bool Empty() const override;
  std::optional<std::string> Value(std::string_view key) const override;
  void SetValue(std::string_view key, std::string_view value) override;
  std::vector<std::string> List(std::string_view key) const override;
  void SetList(std::string_view key, const std::vector<std::string>& values) override;
};

}  // namespace zorvex::qt
