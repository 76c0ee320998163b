// zorvex-decoder.so: the decoding of compressed game files, which zorvex-cli
// loads when it first opens one (decoder_loading.h).

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "archive/input_decoder.h"
#include "cli/decoder_loading.h"

extern "C" __attribute__((visibility("default"))) void zorvex_decoded_bytes(
    std::string* head, std::unique_ptr<zorvex::ByteSource>* raw, zorvex::FileForm form,
    std::unique_ptr<zorvex::ByteSource>* decoded) {
  *decoded = zorvex::archive::DecodedBytes(std::move(*head), std::move(*raw), form);
}

// The entry has the type that the program calls it by.
static_assert(std::is_same_v<decltype(zorvex_decoded_bytes), zorvex::cli::DecoderEntry>);
