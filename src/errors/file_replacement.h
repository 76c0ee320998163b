#pragma once
// Writing a file so that a failure on the way leaves nothing half written:
// the text goes to a new file beside the named one, which takes the name only
// once it is complete.

#include <cstdint>
#include <string>

#include "errors/text_file.h"

namespace zorvex {

// A name in the target's folder that no file has yet, hidden and marked
// temporary: ".<name>.<random>.tmp".
std::string TemporaryNameBeside(const std::string& target);

// Renames the finished file to the target's name, replacing a file of that
// name, whose permissions it takes over. On failure the temporary file is
// removed and the answer is false.
bool MoveIntoPlace(const std::string& temporary, const std::string& target);

// The new file cannot take the target's place: it is closed and removed,
// then the output check reports the first failure of the file layer (which
// must be pending) with the place number `where`, and the program ends.
[[noreturn]] void AbandonReplacement(TextFile& file, const std::string& temporary,
                                     std::int16_t where);

// Removes the file if it exists.
void DiscardFile(const std::string& name);

// Whether the two names lead to the same file (also through links or
// different spellings of the path).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace zorvex
