#pragma once
// The decoding of compressed game files as zorvex-cli does it: the decoder
// and the libraries it reads with lie in a module of their own
// (zorvex-decoder.so among the private files), which the program loads when
// it first opens a file that is not plain text, so that a run on plain text
// does not load them at its start.

#include <memory>
#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zorvex::cli {

inline constexpr std::string_view kDecoderModuleName = "zorvex-decoder.so";

// The module's one entry, by this name: archive::DecodedBytes, its results
// handed back through pointers.
inline constexpr const char* kDecoderEntryName = "zorvex_decoded_bytes";
using DecoderEntry = void(std::string* head, std::unique_ptr<ByteSource>* raw, FileForm form,
                          std::unique_ptr<ByteSource>* decoded);

// Sets the text layer's input decoder to the module's, found as a private
// file (private_files.h) of `installedFolder` and loaded at its first use.
// When it cannot be loaded, that is said once on standard error, and every
// compressed file then fails to open as one of a form that is not read.
void ReadCompressedInputOnDemand(std::string_view installedFolder);

}  // namespace zorvex::cli
