/*
 * Sorts a command's words into positionals and options in one pass from left to right, looking
 * each option up in the rules the command declares. The first bad option ends the pass with a
 * message, and what was parsed up to then stays in the result. Number values stay text here and
 * are converted by ReadNumber when a command asks for them.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>

namespace zorvex::cli {

namespace {

bool LooksLikeOption(std::string_view word) {
  // A lone "-" is too short to be an option and stays a positional, which lets it name the
  // standard input.
  if (word.size() < 2 || word[0] != '-') return false;
  return !(word[1] >= '0' && word[1] <= '9');
}

const OptionRule* FindRule(std::span<const OptionRule> rules, std::string_view name) {
  const auto found = std::find_if(rules.begin(), rules.end(),
                                  [name](const OptionRule& s) { return s.name == name; });
  return found != rules.end() ? &*found : nullptr;
}

}  // namespace

std::string ParsedArguments::ValueOr(std::string_view name, std::string_view fallback) const {
  const auto found = options.find(name);
  return std::string(found != options.end() ? std::string_view(found->second) : fallback);
}

bool ParseArguments(std::span<const std::string> arguments, std::span<const OptionRule> rules,
                    ParsedArguments& parsed, std::string& error) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (optionsEnded || !LooksLikeOption(word)) {
      parsed.positionals.emplace_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "--help" || word == "-h") {
      parsed.help = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    // Without "=" the position is npos and substr yields the whole word.
    const std::string_view name = word.substr(0, equals);
    const OptionRule* rule = FindRule(rules, name);
    if (rule == nullptr) {
      error = "unknown option " + std::string(name);
      return false;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      if (!rule->takesValue) {
        error = "option " + std::string(name) + " takes no value";
        return false;
      }
      value = word.substr(equals + 1);
    } else if (rule->takesValue) {
      if (i + 1 >= arguments.size()) {
        error = "option " + std::string(name) + " needs a value";
        return false;
      }
      // The next word is taken whatever it looks like, so a value may start with a dash; the
      // increment keeps it from being read again.
      value = arguments[++i];
    }
    // The value is copied here before the next line moves it away.
    parsed.given.emplace_back(name, value);
    parsed.options[std::string(name)] = std::move(value);
  }
  return true;
}

bool ReadNumber(std::string_view text, long min, long max, long& value) {
  long number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // Conversion stops at the first character that does not fit, so "12x" ends short of the end and
  // is refused, as is a number too large for long. The caller's value is written only on success.
  if (text.empty() || failure != std::errc{} || stop != end) return false;
  if (number < min || number > max) return false;
  value = number;
  return true;
}

}  // namespace zorvex::cli
