#pragma once
// Where the window keeps what it remembers between runs: named values and
// lists of values, each a text of bytes (file names as the system spells
// them). The program keeps them in a file of the platform's configuration
// folder; the tests bring a store of their own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex::ui {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Nothing has been stored yet: the program runs for the first time.
  virtual bool Empty() const = 0;
  // The value stored under the key; none when nothing is.
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
  virtual void SetValue(std::string_view key, std::string_view value) = 0;
  // The list stored under the key, in its order; empty when nothing is.
  virtual std::vector<std::string> List(std::string_view key) const = 0;
  virtual void SetList(std::string_view key, const std::vector<std::string>& values) = 0;
};

}  // namespace zorvex::ui
