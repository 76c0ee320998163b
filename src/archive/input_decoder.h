#pragma once
// The text of compressed game files and zip archives. A single gzip, bzip2,
// xz or zstd stream gives its contents; a zip archive gives the contents of
// its .pgn members one after another, in the order the archive holds them,
// a member that is itself one of those streams given decompressed. Names
// ending in .pgn count, in any case, and so do .pgn.gz, .pgn.bz2, .pgn.xz
// and .pgn.zst.
//
// The decoding runs on a thread of its own, a few blocks ahead of the
// reader and never more: a file of any size, from a pipe too, is read in
// bounded memory.

#include <memory>
#include <string>

#include "text/text_file.h"

namespace zorvex::archive {

// The decoder's source for a file of the read form, whose first bytes `raw`
// has already given as `head`.
std::unique_ptr<ByteSource> DecodedBytes(std::string head, std::unique_ptr<ByteSource> raw,
                                         FileForm form);

// Sets DecodedBytes as the text layer's input decoder: every game file the
// program opens from then on is read in its form.
void ReadCompressedInput();

// Whether a member of that name is a game file.
bool IsGameMemberName(std::string_view name);

}  // namespace zorvex::archive
