#pragma once
// Games read as the window reads them, for tests that look at what was
// stored: the reader's notices shown in the console with their pause, as the
// window shows them.

#include <string>
#include <string_view>
#include <vector>

#include "collection/game_store.h"
#include "text/text_file.h"

namespace zorvex::testing {

// Shows the notice in the console with its pause, as the window does.
void ShowInConsole(const ReaderNotice& notice);

// LoadGameFile with the notices shown in the console.
bool OpenGameFile(TextFile& file, std::string_view fileName, GameStore& games,
                  std::string& message);

// The texts of the games, in file order.
std::vector<std::string> TextsOf(const GameStore& games);

}  // namespace zorvex::testing
