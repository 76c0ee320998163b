#pragma once
// The files of zorvex-cli's own that lie outside its program file: the
// render program and the decoder of compressed input.

#include <string>
#include <string_view>

namespace zorvex::cli {

// The file `name` of the program's private files: beside the running program
// when it is there (a build tree), otherwise in `installedFolder`, given
// relative to the program's folder (the installed layout), whether or not
// it is there.
std::string PrivateFile(std::string_view name, std::string_view installedFolder);

}  // namespace zorvex::cli
